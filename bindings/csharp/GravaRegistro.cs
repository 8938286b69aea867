// Grava_Registro with .NET strings, the one call under the typed writers of
// each layout (LeiauteNNNN.cs): the texts are converted to Windows-1252 and
// pinned for the call only, since the library keeps no pointer it is given.
using System;
using System.Runtime.InteropServices;

namespace Fiscarel
{
    public static partial class Ecf
    {
        /// <summary>Writes one record of the open run: its register code
        /// ("C050") and its field texts, REG left out; null reads as empty and
        /// no fields at all is the null list 9900 takes. 0 written, -1
        /// rejected or no run open, -3 nothing done (see Grava_Registro in
        /// fiscarel.h). Throws ArgumentException for a character Windows-1252
        /// lacks, before anything is written.</summary>
        public static int GravaRegistro(string codigo, params string[] campos)
        {
            var bytesCodigo = Texto1252.Bytes(codigo ?? "");
            if (campos == null || campos.Length == 0)
                return Nativo.Grava_Registro(bytesCodigo, null, 0);
            var textos = new byte[campos.Length][];
            for (int i = 0; i < campos.Length; i++)
                textos[i] = Texto1252.Bytes(campos[i]);
            var fixados = new GCHandle[campos.Length];
            var ponteiros = new IntPtr[campos.Length];
            try
            {
                for (int i = 0; i < campos.Length; i++)
                {
                    if (textos[i] == null) continue; // a null pointer reads as empty
                    fixados[i] = GCHandle.Alloc(textos[i], GCHandleType.Pinned);
                    ponteiros[i] = fixados[i].AddrOfPinnedObject();
                }
                return Nativo.Grava_Registro(bytesCodigo, ponteiros, campos.Length);
            }
            finally
            {
                foreach (var fixado in fixados)
                    if (fixado.IsAllocated) fixado.Free();
            }
        }
    }
}
