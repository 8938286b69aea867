{ Writes the example company's Leiaute 12 return through the typed writers of
  FiscarelLeiaute0012, as a Delphi or Free Pascal program that reads records
  would: each record's fields as Unicode texts handed to its register's
  function (GravaPorCodigo); block 9 by its own functions, the 9900 lines and
  the counts of 9990 and 9999 left to the library.
  Usage: empresa_exemplo_0012 INPUT TABLES_FOLDER OUTPUT_FOLDER }
program empresa_exemplo_0012;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses
  Classes, SysUtils, Fiscarel, FiscarelTexto, FiscarelLeiaute0012;

type
  TTextos = array of UnicodeString;

var
  Mensagens: Integer = 0;

procedure Recebe(Texto: PAnsiChar); {$IFDEF MSWINDOWS}stdcall;{$ELSE}cdecl;{$ENDIF}
begin
  Inc(Mensagens);
end;

procedure Confere(Condicao: Boolean; const Motivo: string);
begin
  if not Condicao then
  begin
    WriteLn(ErrOutput, 'empresa_exemplo_0012: ', Motivo);
    Halt(1);
  end;
end;

{ The pieces of a text between separators. }
function Separa(const Texto: UnicodeString; const Separador: UnicodeString): TTextos;
var
  Inicio, Posicao: Integer;
  Resto: UnicodeString;
begin
  Result := nil;
  Resto := Texto;
  repeat
    Posicao := Pos(Separador, Resto);
    Inicio := Length(Result);
    SetLength(Result, Inicio + 1);
    if Posicao = 0 then
      Result[Inicio] := Resto
    else
    begin
      Result[Inicio] := Copy(Resto, 1, Posicao - 1);
      Resto := Copy(Resto, Posicao + Length(Separador), MaxInt);
    end;
  until Posicao = 0;
end;

{ A line that opens a record of the layout: "|C050|..." }
function AbreRegistro(const Linha: UnicodeString): Boolean;
begin
  Result := (Length(Linha) >= 6) and (Linha[1] = '|') and (Linha[6] = '|') and
    (Leiaute_Quantidade_Campos(Leiaute0012, PAnsiChar(Para1252(Copy(Linha, 2, 4)))) >= 0);
end;

{ One record "|C050|f1|...|fn|" (long texts keep their CR LF): 0 when written. }
function Grava(const Registro: UnicodeString; var Primeiro9900: Boolean): Int32;
var
  Codigo: AnsiString;
begin
  Codigo := Para1252(Copy(Registro, 2, 4));
  if Codigo = '9900' then
  begin
    Result := 0;
    if Primeiro9900 then
      Result := Grava9900; { every 9900 line }
    Primeiro9900 := False;
  end
  else if Codigo = '9990' then
    Result := Grava9990 { the count, computed }
  else if Codigo = '9999' then
    Result := Grava9999
  else
    Result := GravaPorCodigo(Codigo, Separa(Copy(Registro, 7, Length(Registro) - 7), '|'));
end;

procedure ConfereChamadas;
var
  Recusou: Boolean;
begin
  Confere(GravaPorCodigo('0001', []) = -3, 'GravaPorCodigo aceitou campos de menos');
  Confere(GravaPorCodigo('0001', ['0', '0']) = -3, 'GravaPorCodigo aceitou campos demais');
  Confere(GravaPorCodigo('Z999', ['0']) = -3, 'GravaPorCodigo aceitou um registro que o leiaute não tem');
  Recusou := False;
  try
    Grava0001(WideChar($4E2D));
  except
    on EFiscarelTexto do
      Recusou := True;
  end;
  Confere(Recusou and (Mensagens = 0), 'um caractere fora do Windows-1252 chegou à biblioteca');
  Confere((Grava0001('0') = -1) and (Mensagens = 1), 'sem geração aberta, Grava0001 não recusou');
  Mensagens := 0;
end;

var
  Entrada: TFileStream;
  Bytes: RawByteString;
  Linhas, Registros: TTextos;
  I, Recusados: Integer;
  Primeiro9900: Boolean;
begin
  Confere(ParamCount = 3, 'uso: empresa_exemplo_0012 ENTRADA PASTA_DAS_TABELAS PASTA_DE_SAIDA');
  Define_Tratador_Mensagem(Recebe);
  ConfereChamadas;

  Entrada := TFileStream.Create(ParamStr(1), fmOpenRead);
  try
    SetLength(Bytes, Entrada.Size);
    Entrada.ReadBuffer(Bytes[1], Entrada.Size);
  finally
    Entrada.Free;
  end;
  Linhas := Separa(De1252(PAnsiChar(Bytes)), #13#10);
  Confere(Linhas[High(Linhas)] = '', 'a declaração não termina em CR LF');
  Registros := nil;
  for I := 0 to High(Linhas) - 1 do
    if AbreRegistro(Linhas[I]) or (Registros = nil) then
    begin
      SetLength(Registros, Length(Registros) + 1);
      Registros[High(Registros)] := Linhas[I];
    end
    else { the long text of the record above goes on }
      Registros[High(Registros)] := Registros[High(Registros)] + #13#10 + Linhas[I];

  Confere(Inicia_ECF(PAnsiChar(Para1252(UTF8Decode(ParamStr(3)))),
    PAnsiChar(Para1252(UTF8Decode(ParamStr(2)))), Leiaute0012) = 0, 'a geração não abriu');
  Recusados := 0;
  Primeiro9900 := True;
  for I := 0 to High(Registros) do
    if Grava(Registros[I], Primeiro9900) <> 0 then
      Inc(Recusados);
  Finaliza_SPED;
  Define_Tratador_Mensagem(nil);
  Confere(Recusados = 0, IntToStr(Recusados) + ' registros recusados (veja erro.txt)');
  Confere(Mensagens = 0, 'a geração mostrou mensagens');
  WriteLn('empresa_exemplo_0012: ', Length(Registros), ' registros');
end.
