// The printed slip: the A4 layouts on the report engine and their filling
// from a slip; the slip's ways out (TgbTitulo::Visualizar, Imprimir, GerarPDF,
// ImagemBoleto, ImagemFichaCompensacao) are drawn with them.
//
// The page is 794 x 1123 pixels at 96 dpi, bands 718 wide at left margin 38:
// the delivery receipt (when asked), the payer's receipt, the registration
// sheet (when asked) and the compensation slip with the typeable line and the
// bars. The repository ships no logos: the banks that show theirs do so when
// the installation puts the picture in the folder ERP_LOGOS_BOLETO ("341.png",
// ".bmp" or ".jpg"), otherwise their name, as the other banks do.
#pragma once

#include "platform/report/Report.h"
#include "slips/gbCobranca.h"

// The instruction lines of a slip, as printed: for bank 329 the slip's own
// lines first; the standard lines of the dates and amounts when
// GeraObsevacaoPadraoVariaveis is 1; for the other banks the slip's lines
// after them; the fiduciary-assignment lines of correspondent 320.
QStringList gbLinhasInstrucao(const TgbTitulo &Titulo);

// A taxpayer number as a slip prints it, through its own mask: "CPF: " and
// the CPF's eleven characters, "CNPJ: " and the CNPJ's fourteen (the mask's
// punctuation and blanks of the stored number dropped; a number padded with
// zeros beyond its width keeps its last characters, a short one is filled
// with zeros on the left); tiOutro: the number as stored.
QString gbFormatarInscricao(TTipoInscricao Tipo, const QString &Numero);
// The street line of an address: street, ", " and number, blanks and the
// complement, each part only when it is filled.
QString gbLinhaEndereco(const TgbEndereco &Endereco);
// Today by the database server's clock: the processing date of the slips a
// run builds, and the one a slip built without one prints.
QDate gbDataServidor();

// "#,##0.00" of an amount, its cents rounded half away from zero.
QString gbFormatarValor(const data::Currency &Valor);

// The layout a slip is drawn with: "TBoletoSemRegistro" (399 unregistered),
// "TBoleto104", "TBoleto021" or "TBoleto".
QString gbLeiauteBoleto(const TgbTitulo &Titulo);

class TBoleto : public report::TReport {
public:
    TBoleto() : TBoleto(Variante::Generico) {}

    report::TRBand *QRBandComprovanteEntrega = nullptr;
    report::TRSubDetail *QRSubDetail1 = nullptr;
    report::TRBand *QRFichaRegistro = nullptr;
    report::TRBand *bandDetalhe = nullptr;
    // The instruction lines as printed, after Preencher.
    QStringList MensagemInstrucao;

    // Fills every part from the slip. Refuses an empty or zero slip number
    // ("Nosso Número em branco ou Inválido (…)!"); the bank's errors reach the
    // caller.
    void Preencher(TgbTitulo &Titulo);

protected:
    // The layouts of one bank differ from the generic one in some boxes.
    enum class Variante { Generico, Banestes, Caixa, SemRegistro };
    explicit TBoleto(Variante v);

private:
    Variante variante_;
    QImage barras_;
    void bandDetalheBeforePrint(report::TRBand *Sender, bool &PrintBand);
};

// Banestes (021): the ASBACE key under the instructions, its own payment-place
// captions, no beneficiary address on the compensation slip.
class TBoleto021 : public TBoleto {
public:
    TBoleto021() : TBoleto(Variante::Banestes) {}
};
// Caixa (104): no CIP box, its own captions, the typeable line always on the
// payer's receipt, taller receipt and compensation slip.
class TBoleto104 : public TBoleto {
public:
    TBoleto104() : TBoleto(Variante::Caixa) {}
};
// HSBC's unregistered slips (399): the beneficiary code alone, the slip number
// as stored, no kind, acceptance, processing date or write-off code.
class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro() : TBoleto(Variante::SemRegistro) {}
};
