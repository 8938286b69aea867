{ Writes the example company's return through the Pascal binding, as a
  Delphi or Free Pascal program would: each line of the input file is read as
  Unicode text, split into fields and handed to its register's writer, the
  texts converted to Windows-1252 at the call. Block 9 is left to the library.
  Usage: empresa_exemplo INPUT TABLES_FOLDER OUTPUT_FOLDER }
program empresa_exemplo;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses
  Classes, SysUtils, Fiscarel, FiscarelTexto;

const
  TipoData = 3; { Info_Tipo_Campo }

var
  Mensagens: Integer = 0;
  Ultima: UnicodeString;

procedure Recebe(Texto: PAnsiChar); {$IFDEF MSWINDOWS}stdcall;{$ELSE}cdecl;{$ENDIF}
begin
  Inc(Mensagens);
  Ultima := De1252(Texto);
end;

procedure Confere(Condicao: Boolean; const Motivo: string);
begin
  if not Condicao then
  begin
    WriteLn(ErrOutput, 'empresa_exemplo: ', Motivo);
    Halt(1);
  end;
end;

procedure ConfereConversao;
var
  Recusou: Boolean;
begin
  Confere(Para1252('A' + WideChar($00E7) + WideChar($20AC)) = 'A'#$E7#$80,
    'Para1252 converteu errado');
  Confere(De1252(PAnsiChar(AnsiString('S'#$E3'o '#$80))) = 'S' + WideChar($00E3) + 'o ' + WideChar($20AC),
    'De1252 converteu errado');
  Recusou := False;
  try
    Para1252(WideChar($4E2D));
  except
    on EFiscarelTexto do
      Recusou := True;
  end;
  Confere(Recusou, 'Para1252 aceitou um caractere fora do Windows-1252');
  Confere(Info_Achado_Registro(Info_Quantidade_Achados) = nil,
    'um texto fora do alcance não chegou como nil');
  Confere(De1252(nil) = '', 'De1252(nil) não é vazio');
end;

function Data(const Valor: UnicodeString): UnicodeString;
var
  I: Integer;
begin
  Result := Valor;
  if Length(Valor) <> 8 then
    Exit;
  for I := 1 to 8 do
    if (Valor[I] < '0') or (Valor[I] > '9') then
      Exit;
  Result := Copy(Valor, 1, 2) + '/' + Copy(Valor, 3, 2) + '/' + Copy(Valor, 5, 4);
end;

type
  TTextos = array of UnicodeString;

{ The pieces of a text between separators. }
function Separa(const Texto: UnicodeString; Separador: WideChar): TTextos;
var
  I, Inicio: Integer;
begin
  Result := nil;
  Inicio := 1;
  for I := 1 to Length(Texto) + 1 do
    if (I > Length(Texto)) or (Texto[I] = Separador) then
    begin
      SetLength(Result, Length(Result) + 1);
      Result[High(Result)] := Copy(Texto, Inicio, I - Inicio);
      Inicio := I + 1;
    end;
end;

{ One line "|C050|f1|...|fn|": 0 when written. }
function Grava(const Linha: UnicodeString): Int32;
var
  Partes: TTextos;
  Codigo: AnsiString;
  Textos: array of RawByteString;
  Campos: array of PAnsiChar;
  I: Integer;
  Valor: UnicodeString;
begin
  Partes := Separa(Copy(Linha, 2, Length(Linha) - 2), '|');
  Codigo := Para1252(Partes[0]);
  if (Codigo = '9900') or (Codigo = '9990') or (Codigo = '9999') then
    Exit(0);
  SetLength(Textos, Length(Partes) - 1);
  SetLength(Campos, Length(Partes) - 1);
  for I := 1 to High(Partes) do
  begin
    Valor := Partes[I];
    if Info_Tipo_Campo(PAnsiChar(Codigo), I) = TipoData then
      Valor := Data(Valor);
    Textos[I - 1] := Para1252(Valor);
    Campos[I - 1] := PAnsiChar(Textos[I - 1]);
  end;
  Result := GravaPorCodigo(Codigo, Campos);
end;

var
  Entrada: TFileStream;
  Bytes: RawByteString;
  Linhas: TTextos;
  I, Lidas, Recusadas: Integer;
begin
  Confere(ParamCount = 3, 'uso: empresa_exemplo ENTRADA PASTA_DAS_TABELAS PASTA_DE_SAIDA');
  ConfereConversao;
  Confere(Info_Versao = 110, 'versão inesperada');
  Define_Tratador_Mensagem(Recebe);
  Confere((Registro0001('0') = -1) and (Mensagens = 1) and
    (Ultima = '-0   Fun' + WideChar($00E7) + WideChar($00E3) + 'o Inicia_SPED n' + WideChar($00E3) +
      'o foi chamada antes de chamar uma fun' + WideChar($00E7) + WideChar($00E3) + 'o de registro'),
    'sem geração aberta, o escritor não recusou com a mensagem esperada');
  Mensagens := 0;

  Entrada := TFileStream.Create(ParamStr(1), fmOpenRead);
  try
    SetLength(Bytes, Entrada.Size);
    Entrada.ReadBuffer(Bytes[1], Entrada.Size);
  finally
    Entrada.Free;
  end;

  Confere(Inicia_SPED(PAnsiChar(Para1252(UTF8Decode(ParamStr(3)))),
    PAnsiChar(Para1252(UTF8Decode(ParamStr(2))))) = 0, 'a geração não abriu');
  Lidas := 0;
  Recusadas := 0;
  Linhas := Separa(De1252(PAnsiChar(Bytes)), #10);
  for I := 0 to High(Linhas) do
  begin
    if (Linhas[I] <> '') and (Linhas[I][Length(Linhas[I])] = #13) then
      SetLength(Linhas[I], Length(Linhas[I]) - 1);
    if Linhas[I] = '' then
      Continue;
    Inc(Lidas);
    if Grava(Linhas[I]) <> 0 then
      Inc(Recusadas);
  end;
  if Registro9900 <> 0 then Inc(Recusadas);
  if Registro9990 <> 0 then Inc(Recusadas);
  if Registro9999 <> 0 then Inc(Recusadas);
  Finaliza_SPED;
  Define_Tratador_Mensagem(nil);
  Confere(Recusadas = 0, IntToStr(Recusadas) + ' linhas recusadas (veja erro.txt)');
  Confere(Mensagens = 0, 'a geração mostrou mensagens; a última: ' + UTF8Encode(Ultima));
  WriteLn('empresa_exemplo: ', Lidas, ' linhas lidas');
end.
