// Field-formatting and check-digit routines: the fixed-width fields of bank
// files, slips, cheques and fiscal documents, the modulo 10/11 check digits of
// the banking and fiscal layouts, bank-slip bar codes and typeable lines, a
// SHA-1 digest and a radix-64 text encoding.
//
// Plain routines without state. Texts are QString; a "character code" is the
// Latin-1 code of the character (the texts handled are single-byte texts).
#pragma once

#include "platform/data/Data.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>

// The number conversion error: a character that had to be a digit was not.
class EConvertError : public data::Exception {
public:
    explicit EConvertError(const QString &message) : data::Exception(message) {}
};

// ---------------------------------------------------------------- text and widths

QString SomenteNumeros(const QString &Texto);              // only 0-9, in order
QString TiraEspacosDireita(const QString &Texto);          // trailing blanks (not tabs)
QString TiraEspacosEsquerda(const QString &Texto);         // leading blanks
QString TiraEspacos(const QString &Texto);                 // both ends
QString ReplicaCaractere(QChar Caractere, int Quantidade); // empty for <= 0
QString ReplicaTexto(const QString &Texto, int Quantidade);
QString Espacos(int Quantidade);

// Fixed-width fills: the text is trimmed first and then filled on the left to
// exactly Tamanho characters; a longer text is returned whole, never cut.
QString AlinhaDireita(const QString &Texto, int Tamanho); // blanks on the left
QString ZerosEsquerda(const QString &Texto, int Tamanho); // zeros on the left

// The digits of the text as a number written with 15 (8) digits, zeros on the
// left; a longer number is written whole. No digit gives all zeros.
QString FormataNumero15(const QString &Texto);
QString FormataNumero8(const QString &Texto);

QString TrocaCaractere(const QString &Texto, QChar De, QChar Para);
QString ApagaTrecho(const QString &Texto, int Indice, int Quantidade); // Indice 1-based
QString RemoveAcentos(const QString &Texto);

QString MesPorExtenso(int Mes); // 1-12: "Janeiro" .. "Dezembro"; empty otherwise

struct TDataHoraDecodificada {
    std::uint16_t Ano = 0, Mes = 0, Dia = 0, Hora = 0, Minuto = 0, Segundo = 0, Milissegundo = 0;
};
TDataHoraDecodificada DecodificaDataHora(const QDateTime &DataHora);

// A number typed the Brazilian way ("1.234,56"); Padrao when it cannot be read.
double TextoParaFloat(const QString &Texto, double Padrao);

QString CaminhoModulo(); // full path of the library's own file

// The cheque printer of a workstation: its own row of
// VORNA_FIN.PARAMETRO_IMPRESSAO_CHEQUE, else the installation defaults.
// Both outputs empty when nothing is set; database errors reach the caller.
void BuscaImpressoraCheque(const QString &EstacaoTrabalho, QString &Marca, QString &Porta);

// ---------------------------------------------------------------- check digits

// Modulo 10 (weights 2,1,...; two-digit products add their digits) or 11
// (weights 2..9); non-digits are skipped.
int CalculaDVModulo(const QString &Numero, int Modulo);
// Weights 2..PesoMaximo from the right; SomenteResto gives the remainder itself.
// Throws EConvertError on a non-digit.
QString CalculaModulo11(const QString &Numero, int PesoMaximo, bool SomenteResto);
// Seven digits weighted 2,7,6,5,4,3,2. Throws EConvertError on a non-digit.
QString CalculaDVSeteDigitos(const QString &Numero);
// General check digit (position 5) of a 44-digit slip bar code; non-digits count 0.
int CalculaDVCodigoBarras(const QString &CodigoBarras);
// 44 digits with a correct general check digit. Throws EConvertError on a non-digit.
bool ValidaCodigoBarras(const QString &CodigoBarras);
// 47 digits whose three field check digits agree. Throws EConvertError on a non-digit.
bool ValidaLinhaDigitavel(const QString &Linha);
// Due-date factor of a slip bar code: days from 07/10/1997 to the due date,
// restarted at 1000 on 22/02/2025 (four digits, wrapping every 9000 days).
// 0 for a missing date or one before 07/10/1997.
int FatorVencimento(const QDate &Vencimento);

// CNPJ (14 characters: twelve digits or capital letters, two check digits)
// and CPF (11 digits) check digits of the taxpayer registers; the mask's
// punctuation is ignored, any other character makes the number invalid.
bool CNPJValido(const QString &CNPJ);
bool CPFValido(const QString &CPF);

// ---------------------------------------------------------------- digest and encoding

// SHA-1 (FIPS 180-4) in steps: a 64-byte block buffer, a 64-bit bit count and
// the five state words. Finaliza wipes the context.
struct TSHA1Contexto {
    std::uint32_t Estado[5] = {};
    std::uint64_t ContagemBits = 0;
    std::uint8_t Bloco[64] = {};
    int Indice = 0; // bytes waiting in Bloco
};
void SHA1Inicializa(TSHA1Contexto &Contexto);
void SHA1Atualiza(TSHA1Contexto &Contexto, const std::uint8_t *Dados, std::size_t Tamanho);
void SHA1SomaBits(TSHA1Contexto &Contexto, std::uint64_t Bits);
void SHA1ProcessaBloco(TSHA1Contexto &Contexto); // the full block in Bloco
QByteArray SHA1Finaliza(TSHA1Contexto &Contexto); // the 20-byte digest
std::uint32_t SHA1RotacionaEsquerda(std::uint32_t Valor, int Bits);
std::uint32_t SHA1FuncaoF1(std::uint32_t B, std::uint32_t C, std::uint32_t D); // rounds 0-19
std::uint32_t SHA1FuncaoF2(std::uint32_t B, std::uint32_t C, std::uint32_t D); // 20-39 and 60-79
std::uint32_t SHA1FuncaoF3(std::uint32_t B, std::uint32_t C, std::uint32_t D); // 40-59
std::uint32_t SHA1InverteBytes(std::uint32_t Valor);                         // byte order swapped

QByteArray SHA1Texto(const QString &Texto);        // 20-byte digest, one byte per character
QString SHA1Hexadecimal(const QByteArray &Digest); // 40 lower-case hex characters
// Base64 bit grouping over the text's bytes, the standard alphabet, no "=" filler.
QString CodificaRadix64(const QString &Texto);
