{ Windows-1252, the text encoding of every argument and result of the
  library, to and from Unicode, the same on Delphi and Free Pascal and on
  every platform (no dependence on the system's code page). }
unit FiscarelTexto;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses
  SysUtils;

type
  EFiscarelTexto = class(Exception);

{ The text in Windows-1252, ready to pass as PAnsiChar(...); raises
  EFiscarelTexto for a character that Windows-1252 lacks. }
function Para1252(const Texto: UnicodeString): RawByteString;

{ A Windows-1252 text from the library; nil is empty and the five bytes
  Windows-1252 leaves undefined become U+FFFD. }
function De1252(Texto: PAnsiChar): UnicodeString;

implementation

const
  { The characters of bytes $80 to $9F; 0 where Windows-1252 has none. The
    other bytes are the code points of the same number. }
  Faixa80: array[$80..$9F] of Word = (
    $20AC, 0, $201A, $0192, $201E, $2026, $2020, $2021,
    $02C6, $2030, $0160, $2039, $0152, 0, $017D, 0,
    0, $2018, $2019, $201C, $201D, $2022, $2013, $2014,
    $02DC, $2122, $0161, $203A, $0153, 0, $017E, $0178);

function ByteDe(C: Word): Integer;
var
  B: Integer;
begin
  if (C < $80) or ((C >= $A0) and (C <= $FF)) then
    Exit(C);
  for B := Low(Faixa80) to High(Faixa80) do
    if Faixa80[B] = C then
      Exit(B);
  Result := -1;
end;

function Para1252(const Texto: UnicodeString): RawByteString;
var
  I, B: Integer;
begin
  SetLength(Result, Length(Texto));
  for I := 1 to Length(Texto) do
  begin
    B := ByteDe(Word(Texto[I]));
    if B < 0 then
      raise EFiscarelTexto.CreateFmt(
        'O caractere U+%.4X não existe em Windows-1252', [Word(Texto[I])]);
    Result[I] := AnsiChar(B);
  end;
  SetCodePage(Result, 1252, False);
end;

function De1252(Texto: PAnsiChar): UnicodeString;
var
  I, N: Integer;
  B: Byte;
begin
  if Texto = nil then
    Exit('');
  N := StrLen(Texto);
  SetLength(Result, N);
  for I := 1 to N do
  begin
    B := Byte(Texto[I - 1]);
    if (B >= Low(Faixa80)) and (B <= High(Faixa80)) then
    begin
      if Faixa80[B] = 0 then
        Result[I] := WideChar($FFFD)
      else
        Result[I] := WideChar(Faixa80[B]);
    end
    else
      Result[I] := WideChar(B);
  end;
end;

end.
