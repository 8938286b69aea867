// The idiomatic layer over the generated declarations: a run as an
// IDisposable, the message handler as an Action<string>, and the writer by
// register code with string fields.
using System;
using System.Runtime.InteropServices;

namespace Fiscarel
{
    public class ErroFiscarel : Exception
    {
        public int Codigo { get; }

        public ErroFiscarel(string mensagem, int codigo) : base(mensagem) { Codigo = codigo; }
    }

    public static partial class Ecf
    {
        // The library keeps the handler's address: the delegate must live on.
        static Tratador_Mensagem tratadorAtual;

        /// <summary>Receives every message of the library; null restores the
        /// default (standard error, or a message box on Windows).</summary>
        public static void DefineTratadorMensagem(Action<string> tratador)
        {
            tratadorAtual = tratador == null ? null
                                             : new Tratador_Mensagem(texto => tratador(Texto1252.Texto(texto)));
            Nativo.Define_Tratador_Mensagem(tratadorAtual);
        }

        /// <summary>Calls the writer of a register code ("C050") with its fields:
        /// 0 written, -1 rejected, -3 unknown code or wrong number of fields.</summary>
        public static int Grava(string codigo, params string[] campos)
        {
            var textos = new byte[campos.Length][];
            for (int i = 0; i < campos.Length; i++)
                textos[i] = Texto1252.Bytes(campos[i] ?? "");
            return Nativo.GravaPorCodigo(codigo, textos);
        }
    }

    /// <summary>One run: opened by the constructor, ended (log.txt written) by
    /// Dispose. Use it in a using block. Without a layout it is a classic run
    /// (Inicia_SPED); with one ("0012"), a run of that layout (Inicia_ECF),
    /// written with its typed writers (Leiaute0012) or Ecf.GravaRegistro.</summary>
    public sealed class Geracao : IDisposable
    {
        bool aberta;

        /// <summary>Write modes of Define_Modo_Gravacao (FISCAREL_GRAVACAO_* in fiscarel.h).</summary>
        public const int GravacaoLinha = 0, GravacaoLote = 1, GravacaoNenhuma = 2;

        /// <summary>Sets the write mode before the run opens; it stays for the
        /// runs that follow, as Define_Modo_Gravacao does (GravacaoLote: the
        /// files are written in large batches and at the end).</summary>
        public Geracao(string pastaSaida, string pastaTabelas, int modo)
            : this(pastaSaida, pastaTabelas, null, DefineModo(modo)) { }

        public Geracao(string pastaSaida, string pastaTabelas) : this(pastaSaida, pastaTabelas, null, true) { }

        /// <summary>A run of a layout ("0012"); ArgumentException for a layout
        /// the library does not support.</summary>
        public Geracao(string pastaSaida, string pastaTabelas, string leiaute)
            : this(pastaSaida, pastaTabelas, leiaute ?? "", true) { }

        /// <summary>A run of a layout, with the write mode set before it opens.</summary>
        public Geracao(string pastaSaida, string pastaTabelas, string leiaute, int modo)
            : this(pastaSaida, pastaTabelas, leiaute ?? "", DefineModo(modo)) { }

        static bool DefineModo(int modo)
        {
            int resultado = Nativo.Define_Modo_Gravacao(modo);
            if (resultado == -1)
                throw new ErroFiscarel("Já há uma geração aberta", resultado);
            if (resultado != 0)
                throw new ArgumentOutOfRangeException(nameof(modo), modo, "Modo de gravação desconhecido");
            return true;
        }

        Geracao(string pastaSaida, string pastaTabelas, string leiaute, bool _)
        {
            int resultado = leiaute == null
                ? Nativo.Inicia_SPED(Caminho(pastaSaida), Caminho(pastaTabelas))
                : Nativo.Inicia_ECF(Caminho(pastaSaida), Caminho(pastaTabelas), Texto1252.Bytes(leiaute));
            if (resultado == -1)
                throw new ErroFiscarel("Já há uma geração aberta", resultado);
            if (resultado == -3)
                throw new ArgumentException("Leiaute não suportado: " + leiaute, nameof(leiaute));
            if (resultado != 0)
                throw new ErroFiscarel("A geração não pôde começar: pasta ou tabela ausente", resultado);
            aberta = true;
        }

        /// <summary>Writes one line with its register's own writer.</summary>
        public int Grava(string codigo, params string[] campos) => Ecf.Grava(codigo, campos);

        // The library hands folder names to the system as they are: Windows
        // reads them in its code page, the others as UTF-8.
        static byte[] Caminho(string pasta)
        {
            if (Environment.OSVersion.Platform == PlatformID.Win32NT) return Texto1252.Bytes(pasta);
            return System.Text.Encoding.UTF8.GetBytes(pasta + "\0");
        }

        public void Dispose()
        {
            if (!aberta) return;
            aberta = false;
            Ecf.Finaliza_SPED();
        }
    }
}
