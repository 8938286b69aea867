// Windows-1252, the text encoding of every argument and result of the
// library, to and from .NET strings. Done here rather than with
// Encoding.GetEncoding(1252), which .NET Core lacks without an extra package
// and Mono only has with its I18N assemblies.
using System;
using System.Runtime.InteropServices;

namespace Fiscarel
{
    public static class Texto1252
    {
        // The characters of bytes 0x80 to 0x9F; '\0' where Windows-1252 has
        // none. Every other byte is the code point of the same number.
        const string Faixa80 =
            "\u20AC\0\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\0\u017D\0" +
            "\0\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\0\u017E\u0178";

        /// <summary>The text as null-terminated Windows-1252 bytes; null stays
        /// null (the library reads it as empty). Throws ArgumentException for a
        /// character Windows-1252 lacks.</summary>
        public static byte[] Bytes(string texto)
        {
            if (texto == null) return null;
            var bytes = new byte[texto.Length + 1];
            for (int i = 0; i < texto.Length; i++)
                bytes[i] = Byte(texto[i]);
            return bytes;
        }

        /// <summary>A Windows-1252 text the library owns; IntPtr.Zero is null.
        /// The five bytes Windows-1252 leaves undefined become U+FFFD.</summary>
        public static string Texto(IntPtr texto)
        {
            if (texto == IntPtr.Zero) return null;
            var caracteres = new System.Text.StringBuilder();
            for (int i = 0;; i++)
            {
                byte b = Marshal.ReadByte(texto, i);
                if (b == 0) return caracteres.ToString();
                caracteres.Append(Caractere(b));
            }
        }

        /// <summary>Windows-1252 bytes (a file's, say) as a string.</summary>
        public static string Texto(byte[] bytes)
        {
            var caracteres = new char[bytes.Length];
            for (int i = 0; i < bytes.Length; i++)
                caracteres[i] = Caractere(bytes[i]);
            return new string(caracteres);
        }

        static byte Byte(char c)
        {
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return (byte)c;
            int posicao = c == '\0' ? -1 : Faixa80.IndexOf(c);
            if (posicao < 0)
                throw new ArgumentException(
                    string.Format("O caractere U+{0:X4} não existe em Windows-1252", (int)c));
            return (byte)(0x80 + posicao);
        }

        static char Caractere(byte b)
        {
            if (b < 0x80 || b >= 0xA0) return (char)b;
            char c = Faixa80[b - 0x80];
            return c == '\0' ? '\uFFFD' : c;
        }
    }
}
