// Writes the example company's Leiaute 12 return through the typed writers of
// class Leiaute0012, as a .NET program that reads records would: each record's
// fields handed to its register's method (found by name, its parameters
// checked against the library's catalogue); block 9 by its own methods, the
// 9900 lines and the counts of 9990 and 9999 left to the library.
// Usage: EmpresaExemplo0012.exe INPUT TABLES_FOLDER OUTPUT_FOLDER
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Text;
using Fiscarel;

static class EmpresaExemplo0012
{
    static void Confere(bool condicao, string motivo)
    {
        if (condicao) return;
        Console.Error.WriteLine("EmpresaExemplo0012: " + motivo);
        Environment.Exit(1);
    }

    // A field's name as the generated writers spell their parameters.
    static string Identificador(string nome)
    {
        var texto = new StringBuilder();
        foreach (char c in nome.Normalize(NormalizationForm.FormD))
        {
            if (CharUnicodeInfo.GetUnicodeCategory(c) == UnicodeCategory.NonSpacingMark) continue;
            texto.Append(c < 0x80 && (char.IsLetterOrDigit(c) || c == '_') ? c : '_');
        }
        return texto.ToString();
    }

    // The register's method, its parameters the library's fields, in order.
    static System.Reflection.MethodInfo Escritor(string codigo)
    {
        var metodo = typeof(Leiaute0012).GetMethod("Grava" + codigo);
        Confere(metodo != null, "Leiaute0012 não tem Grava" + codigo);
        var nomes = metodo.GetParameters().Select(p => p.Name).ToArray();
        var campos = Enumerable.Range(1, Ecf.Leiaute_Quantidade_Campos(Leiaute0012.Codigo, codigo))
                         .Select(n => Identificador(Ecf.Leiaute_Nome_Campo(Leiaute0012.Codigo, codigo, n)))
                         .ToArray();
        Confere(nomes.SequenceEqual(campos), "Grava" + codigo + "(" + string.Join(", ", nomes) +
                                                 "): o catálogo diz " + string.Join(", ", campos));
        return metodo;
    }

    static int Main(string[] argumentos)
    {
        Confere(argumentos.Length == 3, "uso: EmpresaExemplo0012.exe ENTRADA PASTA_DAS_TABELAS PASTA_DE_SAIDA");
        int mensagens = 0;
        Ecf.DefineTratadorMensagem(mensagem => mensagens++);
        // Named arguments, and a run must be open.
        Confere(Leiaute0012.Grava0001(IND_DAD: "0") == -1 && mensagens == 1,
                "sem geração aberta, Grava0001 não recusou");
        bool recusou = false;
        try { Leiaute0012.Grava0001("\u4E2D"); }
        catch (ArgumentException) { recusou = true; }
        Confere(recusou && mensagens == 1, "um caractere fora do Windows-1252 chegou à biblioteca");
        recusou = false;
        try { new Geracao(argumentos[2], argumentos[1], "0099").Dispose(); }
        catch (ArgumentException) { recusou = true; }
        Confere(recusou, "um leiaute desconhecido abriu uma geração");
        mensagens = 0;

        var linhas = Texto1252.Texto(File.ReadAllBytes(argumentos[0])).Split(new[] { "\r\n" }, StringSplitOptions.None);
        Confere(linhas.Last() == "", "a declaração não termina em CR LF");
        var registros = new List<string>();
        foreach (var linha in linhas.Take(linhas.Length - 1))
        {
            bool abre = linha.Length >= 6 && linha[0] == '|' && linha[5] == '|' &&
                        Ecf.Leiaute_Quantidade_Campos(Leiaute0012.Codigo, linha.Substring(1, 4)) >= 0;
            if (abre || registros.Count == 0) registros.Add(linha);
            else registros[registros.Count - 1] += "\r\n" + linha; // a long text goes on
        }

        int recusados = 0;
        bool primeiro9900 = true;
        using (new Geracao(argumentos[2], argumentos[1], Leiaute0012.Codigo))
        {
            foreach (var registro in registros)
            {
                var codigo = registro.Substring(1, 4);
                int resultado = 0;
                if (codigo == "9900")
                {
                    if (primeiro9900) resultado = Leiaute0012.Grava9900(); // every 9900 line
                    primeiro9900 = false;
                }
                else if (codigo == "9990") resultado = Leiaute0012.Grava9990(); // the count, computed
                else if (codigo == "9999") resultado = Leiaute0012.Grava9999();
                else
                {
                    object[] campos = registro.Substring(6, registro.Length - 7).Split('|');
                    resultado = (int)Escritor(codigo).Invoke(null, campos);
                }
                if (resultado != 0) recusados++;
            }
        }
        Ecf.DefineTratadorMensagem(null);
        Confere(recusados == 0, recusados + " registros recusados (veja erro.txt)");
        Confere(mensagens == 0, "a geração mostrou " + mensagens + " mensagens");
        Console.WriteLine("EmpresaExemplo0012: {0} registros", registros.Count);
        return 0;
    }
}
