// Writes the example company's return through the C# binding, as a .NET
// program would: each line of the input file is read as a string, split into
// fields and handed to its register's writer, the strings converted to
// Windows-1252 at the call. Block 9 is left to the library.
// Usage: EmpresaExemplo.exe INPUT TABLES_FOLDER OUTPUT_FOLDER
using System;
using System.IO;
using System.Linq;
using Fiscarel;

static class EmpresaExemplo
{
    const int TipoData = 3; // Info_Tipo_Campo

    static void Confere(bool condicao, string motivo)
    {
        if (condicao) return;
        Console.Error.WriteLine("EmpresaExemplo: " + motivo);
        Environment.Exit(1);
    }

    static void ConfereConversao()
    {
        Confere(Texto1252.Bytes("Aç€").SequenceEqual(new byte[] { 0x41, 0xE7, 0x80, 0 }),
                "Texto1252.Bytes converteu errado");
        bool recusou = false;
        try { Texto1252.Bytes("\u4E2D"); }
        catch (ArgumentException) { recusou = true; }
        Confere(recusou, "Texto1252.Bytes aceitou um caractere fora do Windows-1252");
        Confere(Ecf.Info_Codigo_Registro(0) == "0000", "Info_Codigo_Registro respondeu errado");
        Confere(Ecf.Info_Achado_Registro(Ecf.Info_Quantidade_Achados()) == null,
                "um texto fora do alcance não chegou como null");
        Confere(Ecf.vCNPJ("24.513.687/0001-27") && !Ecf.vCNPJ("24.513.687/0001-28"),
                "vCNPJ respondeu errado");
    }

    static string Data(string valor) =>
        valor.Length == 8 && valor.All(char.IsDigit)
            ? valor.Substring(0, 2) + "/" + valor.Substring(2, 2) + "/" + valor.Substring(4)
            : valor;

    static int Main(string[] argumentos)
    {
        Confere(argumentos.Length == 3, "uso: EmpresaExemplo.exe ENTRADA PASTA_DAS_TABELAS PASTA_DE_SAIDA");
        ConfereConversao();
        Confere(Ecf.Info_Versao() == 110, "versão inesperada");
        int mensagens = 0;
        string ultima = null;
        Ecf.DefineTratadorMensagem(mensagem => { mensagens++; ultima = mensagem; });
        Confere(Ecf.Registro0001("0") == -1 && mensagens == 1 &&
                    ultima == "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro",
                "sem geração aberta, o escritor não recusou com a mensagem esperada");
        mensagens = 0;

        var texto = Texto1252.Texto(File.ReadAllBytes(argumentos[0]));
        int lidas = 0, recusadas = 0;
        bool modoRecusado = false;
        try { new Geracao(argumentos[2], argumentos[1], 7).Dispose(); }
        catch (ArgumentOutOfRangeException) { modoRecusado = true; }
        Confere(modoRecusado && mensagens == 1, "um modo de gravação desconhecido foi aceito");
        mensagens = 0;
        // Batched, the files are the same bytes as line by line.
        using (var geracao = new Geracao(argumentos[2], argumentos[1], Geracao.GravacaoLote))
        {
            foreach (var linha in texto.Split('\n').Select(l => l.TrimEnd('\r')).Where(l => l != ""))
            {
                lidas++;
                var partes = linha.Substring(1, linha.Length - 2).Split('|');
                var codigo = partes[0];
                if (codigo == "9900" || codigo == "9990" || codigo == "9999") continue;
                var campos = partes.Skip(1).ToArray();
                for (int i = 0; i < campos.Length; i++)
                    if (Ecf.Info_Tipo_Campo(codigo, i + 1) == TipoData) campos[i] = Data(campos[i]);
                if (geracao.Grava(codigo, campos) != 0) recusadas++;
            }
            if (Ecf.Registro9900() != 0) recusadas++;
            if (Ecf.Registro9990() != 0) recusadas++;
            if (Ecf.Registro9999() != 0) recusadas++;
        }
        Confere(mensagens == 0, "a geração mostrou " + mensagens + " mensagens; a última: " + ultima);
        Ecf.DefineTratadorMensagem(null);
        Confere(recusadas == 0, recusadas + " linhas recusadas (veja erro.txt)");
        Console.WriteLine("EmpresaExemplo: {0} linhas lidas", lidas);
        return 0;
    }
}
