/*
 * Turns one slip into a page that can be previewed, printed, exported to PDF or rendered as an
 * image. The TgbTitulo methods at the end all go through LeiautePreenchido, which picks a layout
 * by bank, fills it and prepares it, in that order. Filling first gathers every printed text in
 * one Textos, starting from the generic values and letting the bank's variant overwrite some, and
 * then draws that same structure into four report bands, so the parts of the page agree with one
 * another. Positions are pixels of a 96-dpi page and become millimetres as each item is added.
 */
#include "slips/gbBoleto.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/os/Shell.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>

namespace {

using report::PixelsToMM;
using report::TAlignment;

// An invalid date gives empty text, which leaves its box with the caption only. In this Qt pattern
// the month is MM; mm would be minutes.
QString Data(const QDate &d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The bank tests below compare with this three-character form, so a literal needs its leading
// zeros, as in "001" or "033".
QString Banco(const TgbTitulo &t) {
    return gbAjustarCampo(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, QLatin1Char('0'));
}

QString EmReais(const data::Currency &v) {
    return QStringLiteral("R$ ") + gbFormatarValor(v);
}

// Zero and negative amounts leave the box empty instead of printing 0,00.
QString SeMaiorQueZero(const data::Currency &v) {
    return v > data::Currency() ? gbFormatarValor(v) : QString();
}

// What the boxes of every part hold for one slip.
struct Textos {
    QString nomeBanco, codigoBanco, linha, legendaLocal, local, vencimento;
    // Sizes named pontos are in points, while the drawing calls take pixels, so they are divided
    // by 0.75 where they are used.
    double pontosNome = 10, pontosLocal = 8;
    // The bank's logo where the layout shows one and the installation supplies
    // it; the name box then holds nomeCaixa (empty, or the name as well).
    QImage logo;
    QString nomeCaixa;
    // The delivery receipt's own name box, and its size in points.
    QImage logoComprovante;
    QString nomeComprovante;
    double pontosComprovante = 10;
    QString beneficiario, enderecoBeneficiario, agencia, dataDocumento, numeroDocumento, especieDoc, aceite,
        dataProcessamento, nossoNumero, usoBanco, cip, carteira, especie, valorDocumento, legendaInstrucoes;
    // pagador holds the name, the street line and the postal code with district, city and state.
    // The delivery receipt prints the first entry alone.
    QStringList instrucoes, pagador;
    QString desconto, outrosAcrescimos, valorCobrado, cpfCnpj, codigoBaixa, legendaSacador, sacador;
    // Set for bank 341 without registration. It empties the wallet on the payer's receipt, two
    // captions in the right-hand column, and the amounts that PreencheGenerico would fill.
    bool semRegistro341 = false;
    // When true, the payer's receipt prints the digit line in its header in place of the title
    // "Recibo do Pagador".
    bool linhaNoRecibo = false;
    // Differences of the bank layouts.
    QString legendaLocalComprovante, legendaInstrucoesRegistro, chaveAsbace;
    // enderecoNaCompensacao takes the beneficiary's address off the compensation slip only; the
    // other two sheets still show it.
    bool semCip = false, enderecoNaCompensacao = true;
};

enum class Parte { Recibo, Registro, Compensacao };

// The fiduciary-assignment lines of correspondent 320: all three, the beneficiary
// and address only (unregistered HSBC), or none (Banestes).
enum class Fiduciarias { Completas, Curtas, Nenhuma };
// Declared early because gbLinhasInstrucao calls it before its definition. The later unnamed
// namespace is the same one within this source, so both refer to one function.
QStringList LinhasInstrucao(const TgbTitulo &t, Fiduciarias fiduciarias);

// Pixel coordinates of the 96-dpi design, written into a band in millimetres.
class Desenho {
public:
    // The band is only borrowed: it receives the items and must outlive this object.
    explicit Desenho(report::TRBand *band) : band_(band) {}

    // Adds a label at a fixed size and returns it, still belonging to the band. At 96 dpi a pixel
    // is 0.75 point, so a px of 16 gives 12-point type.
    report::TRLabel *Texto(double x, double y, double w, double h, const QString &texto, double px, bool negrito = false,
                           TAlignment alinhamento = TAlignment::taLeftJustify) {
        // One counter numbers labels, shapes and pictures alike (L1, S2, L3), which keeps the
        // names distinct within a band as long as a single Desenho draws it.
        auto *l = band_->Add<report::TRLabel>(QStringLiteral("L%1").arg(++n_));
        l->Caption = texto;
        // The width must stay as given, since centred and right-aligned text is placed within it.
        l->AutoSize = false;
        l->Left = PixelsToMM(x);
        l->Top = PixelsToMM(y);
        l->Width = PixelsToMM(w);
        l->Height = PixelsToMM(h);
        l->Font.Name = QStringLiteral("Arial");
        l->Font.Size = px * 0.75;
        l->Font.Bold = negrito;
        l->Alignment = alinhamento;
        return l;
    }

    void Retangulo(double x, double y, double w, double h) {
        auto *s = band_->Add<report::TRShape>(QStringLiteral("S%1").arg(++n_));
        s->Shape = report::TShapeType::qrsRectangle;
        s->Left = PixelsToMM(x);
        s->Top = PixelsToMM(y);
        s->Width = PixelsToMM(w);
        s->Height = PixelsToMM(h);
        s->PenWidth = 0.2;
    }

    // A box: its caption in 8-pixel type, its content below it.
    void Caixa(double x, double y, double w, double h, const QString &legenda, const QString &conteudo,
               double px = 11, bool negrito = false, TAlignment alinhamento = TAlignment::taLeftJustify) {
        // The content starts 10 pixels down, below the caption, and gets the height less 11: 13
        // pixels in the usual box of 24. Empty texts add no label.
        Retangulo(x, y, w, h);
        if (!legenda.isEmpty()) Texto(x + 2, y + 1, w - 4, 10, legenda, 8);
        if (!conteudo.isEmpty()) Texto(x + 2, y + 10, w - 4, h - 11, conteudo, px, negrito, alinhamento);
    }

    void Linhas(double x, double y, double w, const QStringList &linhas, double px) {
        // Lines follow each other at px + 2 and nothing here limits their number. In the
        // instructions box, 120 pixels high, 9-pixel type starts 12 down at 11 a line, so nine
        // lines end at 111 and a tenth would cross the frame.
        for (int i = 0; i < linhas.size(); ++i)
            Texto(x, y + i * (px + 2), w, px + 2, linhas.at(i), px);
    }

    // With proporcional false the picture is stretched to fill the rectangle, as the bar code is;
    // logos pass true and keep their shape.
    void Imagem(double x, double y, double w, double h, const QImage &img, bool proporcional = false) {
        auto *i = band_->Add<report::TRImage>(QStringLiteral("I%1").arg(++n_));
        i->Left = PixelsToMM(x);
        i->Top = PixelsToMM(y);
        i->Width = PixelsToMM(w);
        i->Height = PixelsToMM(h);
        i->Picture = img;
        i->Stretch = true;
        i->KeepAspect = proporcional;
    }

private:
    report::TRBand *band_;
    int n_ = 0;
};

// The logo box: the picture filling it, or the name in bold, or the picture
// at the left with the name beside it.
void DesenhaLogo(Desenho &d, const QImage &logo, const QString &nome, double pontos) {
    d.Caixa(0, 0, 136, 30, {}, {});
    if (logo.isNull()) {
        // Dividing by 0.75 here cancels the factor in Texto, so the name comes out in the points
        // asked for.
        d.Texto(2, 6, 132, 22, nome, pontos / 0.75, true);
    } else if (nome.isEmpty()) {
        d.Imagem(1, 1, 134, 28, logo, true);
    } else {
        d.Imagem(1, 1, 28, 28, logo, true);
        d.Texto(32, 6, 102, 22, nome, pontos / 0.75, true);
    }
}

// The header and boxes of the payer's receipt, the registration sheet and the
// compensation slip (the same grid in each).
void DesenhaFicha(report::TRBand *band, const Textos &t, Parte parte, const QImage &barras) {
    // Draws one sheet from top to bottom, with y at the top of the current row: 32, 56, 80, 104,
    // 128 for the instructions, 248 for the payer, 292 for the guarantor and 308 for the foot. The
    // band heights set in the constructor must hold this: the lowest item, the bar code, ends at
    // 361 in a band of at least 378.
    Desenho d(band);
    // The left column ends at 560 and the right one takes the remaining 158 pixels. W must equal
    // the printable width that the constructor leaves between the margins.
    constexpr double W = 718, R = 560, RW = W - R;
    DesenhaLogo(d, t.logo, t.nomeCaixa, t.pontosNome);
    d.Retangulo(136, 0, 84, 30);
    d.Texto(136, 2, 84, 28, t.codigoBanco, 24, true, TAlignment::taCenter);
    // Only the payer's receipt has a choice here; the registration sheet and the compensation slip
    // show the digit line in every layout.
    if (parte == Parte::Recibo && !t.linhaNoRecibo) {
        d.Texto(220, 4, W - 220, 24, QStringLiteral("Recibo do Pagador"), 16, true, TAlignment::taRightJustify);
    } else {
        if (parte == Parte::Recibo) d.Texto(220, 0, 100, 10, QStringLiteral("Recibo Pagador"), 8);
        d.Texto(228, 8, 481, 20, t.linha, 16, true, TAlignment::taCenter);
    }
    // Placed above the band's own top, in the free strip at the foot of the receipt band before
    // it. The receipt's last text ends at 340 of at least 367 pixels, so the 12 pixels are not in
    // use.
    if (parte == Parte::Registro) d.Texto(228, -12, 481, 12, QStringLiteral("Ficha de Registro"), 9, true);

    double y = 32;
    d.Retangulo(0, y, R, 24);
    d.Texto(2, y + 1, R - 4, 10, t.legendaLocal, 8);
    d.Texto(2, y + 11, R - 4, 12, t.local, t.pontosLocal / 0.75);
    d.Caixa(R, y, RW, 24, QStringLiteral("Vencimento"), t.vencimento, 12, true, TAlignment::taRightJustify);
    y += 24;
    d.Retangulo(0, y, R, 24);
    d.Texto(2, y + 1, 60, 10, QStringLiteral("Beneficiário"), 8);
    // Without an address to show, the name takes the row below the caption. With one, the name
    // moves up beside the caption and the address goes below it in smaller type, all within the
    // same 24 pixels.
    if (t.enderecoBeneficiario.isEmpty() || (parte == Parte::Compensacao && !t.enderecoNaCompensacao)) {
        d.Texto(2, y + 11, R - 4, 12, t.beneficiario, 11);
    } else {
        d.Texto(62, y + 1, R - 64, 12, t.beneficiario, 10);
        d.Texto(2, y + 14, R - 4, 9, t.enderecoBeneficiario, 7);
    }
    d.Caixa(R, y, RW, 24, QStringLiteral("Agência/Código Beneficiário"), t.agencia, 11, false,
            TAlignment::taRightJustify);
    y += 24;
    d.Caixa(0, y, 100, 24, QStringLiteral("Data do Documento"), t.dataDocumento);
    d.Caixa(100, y, 140, 24, QStringLiteral("Número do Documento"), t.numeroDocumento);
    d.Caixa(240, y, 80, 24, QStringLiteral("Espécie Doc."), t.especieDoc);
    d.Caixa(320, y, 60, 24, QStringLiteral("Aceite"), t.aceite);
    d.Caixa(380, y, R - 380, 24, QStringLiteral("Data do Processamento"), t.dataProcessamento);
    d.Caixa(R, y, RW, 24, QStringLiteral("Nosso Número"), t.nossoNumero, 11, false, TAlignment::taRightJustify);
    y += 24;
    d.Caixa(0, y, 80, 24, QStringLiteral("Uso do Banco"), t.usoBanco);
    // The box disappears but its 50 pixels stay blank, so the boxes to the right keep their places
    // in every layout.
    if (!t.semCip) d.Caixa(80, y, 50, 24, QStringLiteral("CIP"), t.cip);
    d.Caixa(130, y, 70, 24, QStringLiteral("Carteira"),
            parte == Parte::Recibo && t.semRegistro341 ? QString() : t.carteira);
    d.Caixa(200, y, 60, 24, QStringLiteral("Espécie"), t.especie);
    d.Caixa(260, y, 150, 24, QStringLiteral("Quantidade"), {});
    d.Caixa(410, y, R - 410, 24, QStringLiteral("Valor"), {});
    d.Caixa(R, y, RW, 24, QStringLiteral("(=) Valor do Documento"), t.valorDocumento, 12, true,
            TAlignment::taRightJustify);
    y += 24;
    d.Retangulo(0, y, R, 120);
    d.Texto(2, y + 1, R - 4, 10, parte == Parte::Registro ? t.legendaInstrucoesRegistro : t.legendaInstrucoes, 8);
    d.Linhas(4, y + 12, R - 8, t.instrucoes, 9);
    // Sits 106 pixels down in the instructions box, after the place of the eighth instruction
    // line, which ends at 100.
    if (!t.chaveAsbace.isEmpty()) d.Texto(4, y + 106, R - 8, 12, t.chaveAsbace, 9, true);
    // Five rows of 24 pixels match the 120 of the instructions box beside them. A row without a
    // caption still gets its frame, so the grid does not change.
    const struct {
        QString legenda, valor;
    } direita[] = {{QStringLiteral("(-) Desconto/Abatimento"), t.desconto},
                   {t.semRegistro341 ? QString() : QStringLiteral("(-) Outras Deduções"), {}},
                   {QStringLiteral("(+) Mora/Multa"), {}},
                   {t.semRegistro341 ? QString() : QStringLiteral("(+) Outros Acréscimos"), t.outrosAcrescimos},
                   {QStringLiteral("(=) Valor Cobrado"), t.valorCobrado}};
    for (int i = 0; i < 5; ++i)
        d.Caixa(R, y + i * 24, RW, 24, direita[i].legenda, direita[i].valor, 11, false, TAlignment::taRightJustify);
    y += 120;
    d.Retangulo(0, y, R, 44);
    d.Texto(2, y + 1, 60, 10, QStringLiteral("Pagador"), 8);
    d.Linhas(50, y + 2, R - 52, t.pagador, 10);
    // Two boxes of 22 pixels fill the 44 of the payer's row.
    d.Caixa(R, y, RW, 22, QStringLiteral("CPF/CNPJ do Pagador"), t.cpfCnpj, 9);
    d.Caixa(R, y + 22, RW, 22, QStringLiteral("Código de Baixa"), t.codigoBaixa, 9);
    y += 44;
    d.Texto(2, y + 1, 90, 10, t.legendaSacador, 8);
    d.Texto(92, y + 1, W - 94, 12, t.sacador, 9);
    y += 16;
    // The bars belong to the compensation slip alone, so the other two calls can pass a null
    // picture. 415 by 49 pixels is about 110 by 13 millimetres on paper.
    if (parte == Parte::Compensacao) {
        d.Imagem(0, y + 4, 415, 49, barras);
        d.Texto(430, y + 2, W - 430, 10, QStringLiteral("Autenticação mecânica - Ficha de Compensação"), 8);
    } else {
        if (parte == Parte::Recibo) {
            d.Linhas(2, y + 2, 420,
                     {QStringLiteral("Recebimento através do cheque núm.                             do banco"),
                      QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"),
                      QStringLiteral("banco pagador.")},
                     8);
        }
        d.Texto(560, y + 2, RW, 10, QStringLiteral("Autenticação mecânica"), 8);
    }
}

// Draws the delivery receipt in its own grid, with rows at 32, 56, 80 and 104, the place of
// payment at 154 and the cutting line at 184. That is just inside the 187 pixels the constructor
// gives the band, so a new row needs a taller band.
void DesenhaComprovante(report::TRBand *band, const Textos &t) {
    Desenho d(band);
    constexpr double W = 718;
    DesenhaLogo(d, t.logoComprovante, t.nomeComprovante, t.pontosComprovante);
    d.Retangulo(136, 0, 84, 30);
    d.Texto(136, 2, 84, 28, t.codigoBanco, 24, true, TAlignment::taCenter);
    d.Texto(228, 8, 481, 20, QStringLiteral("Comprovante de Entrega"), 14, true, TAlignment::taRightJustify);
    double y = 32;
    d.Caixa(0, y, 300, 24, QStringLiteral("Beneficiário"), t.beneficiario, 9);
    d.Caixa(300, y, 160, 24, QStringLiteral("Agência/Código Beneficiário"), t.agencia, 9);
    d.Caixa(460, y, 258, 24, QStringLiteral("Recebi(emos) o bloqueto"), {});
    y += 24;
    // value(0) gives an empty text for an empty list, where at(0) would be an invalid access.
    d.Caixa(0, y, 300, 24, QStringLiteral("Pagador"), t.pagador.value(0), 9);
    d.Caixa(300, y, 160, 24, QStringLiteral("Nosso Número"), t.nossoNumero, 9);
    d.Caixa(460, y, 129, 24, QStringLiteral("Data"), {});
    d.Caixa(589, y, 129, 24, QStringLiteral("Assinatura"), {});
    y += 24;
    d.Caixa(0, y, 100, 24, QStringLiteral("Vencimento"), t.vencimento, 9);
    d.Caixa(100, y, 100, 24, QStringLiteral("N. do Documento"), t.numeroDocumento, 9);
    d.Caixa(200, y, 60, 24, QStringLiteral("Espécie Moeda"), t.especie, 9);
    d.Caixa(260, y, 200, 24, QStringLiteral("Valor do Documento"), t.valorDocumento, 9);
    d.Caixa(460, y, 129, 24, QStringLiteral("Data"), {});
    d.Caixa(589, y, 129, 24, QStringLiteral("Entregador"), {});
    y += 24;
    d.Texto(2, y + 1, W - 4, 10, QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"), 8);
    const QStringList motivos = {QStringLiteral("(  ) Mudou-se"),
                                 QStringLiteral("(  ) Recusado"),
                                 QStringLiteral("(  ) Desconhecido"),
                                 QStringLiteral("(  ) Ausente"),
                                 QStringLiteral("(  ) Não Procurado"),
                                 QStringLiteral("(  ) Endereço insuficiente"),
                                 QStringLiteral("(  ) Não existe n. indicado"),
                                 QStringLiteral("(  ) Falecido"),
                                 QStringLiteral("(  ) Outros(anotar no verso)")};
    // Three columns of 239 pixels filled row by row: reason 5 falls in column 2, row 1, at x 480
    // and 24 pixels below y.
    for (int i = 0; i < motivos.size(); ++i)
        d.Texto(2 + (i % 3) * 239, y + 12 + (i / 3) * 12, 237, 12, motivos.at(i), 8);
    y += 50;
    d.Retangulo(0, y, 560, 24);
    d.Texto(2, y + 1, 556, 10, t.legendaLocalComprovante, 8);
    d.Texto(2, y + 11, 556, 12, t.local, t.pontosLocal / 0.75);
    d.Caixa(560, y, 158, 24, QStringLiteral("Data Processamento"), t.dataProcessamento, 9);
    y += 30;
    // Drawn at the full width, not only to the end of the left column, to mark where the receipt
    // is cut from the rest.
    auto *corte = band->AddHorLine(QStringLiteral("Corte"), PixelsToMM(y), PixelsToMM(W), 0.5);
    corte->PenWidth = 0.1;
}

// The bank-code box.
QString CodigoImpresso(const TgbTitulo &t) {
    // The fixed codes come first because in these cases the printed digit does not come from the
    // bank's record. Bank 237 with correspondent 229 prints 237-2 and with 707 prints 237-4; with
    // another correspondent it takes the digit on record.
    const QString banco = Banco(t);
    const QString bc = t.Cedente.ContaBancaria.BancoCorrespondente;
    if (banco == QLatin1String("237") && bc == QLatin1String("229")) return QStringLiteral("237-2");
    if (banco == QLatin1String("748")) return QStringLiteral("748-X");
    if (banco == QLatin1String("237") && bc == QLatin1String("707")) return QStringLiteral("237-4");
    if (banco == QLatin1String("329")) return QStringLiteral("329-8");
    return banco + QLatin1Char('-') + t.Cedente.ContaBancaria.Banco.Digito();
}

// The banks whose generic layout shows their logo in place of their name.
bool TemLogo(const QString &banco) {
    // Banks 021 and 104 are not listed because their variants load the logo themselves in
    // Preencher. Adding a bank here has no effect until a picture named after its code exists.
    static const QStringList bancos = {"399", "356", "748", "341", "653", "033", "246", "212",
                                       "756", "707", "224", "643", "329", "604", "457", "094"};
    return bancos.contains(banco);
}

// The installation's logo picture of a bank (ERP_LOGOS_BOLETO/NNN.png, .bmp
// or .jpg); null when there is no folder or no readable picture.
QImage LogoBanco(const QString &banco) {
    // Read again at each call, so a change of the variable in the process takes effect with the
    // next slip.
    const QString pasta = qEnvironmentVariable("ERP_LOGOS_BOLETO").trimmed();
    if (pasta.isEmpty()) return {};
    // A picture that is absent or damaged loads as null and the next extension is tried, so a .png
    // wins over a .bmp of the same bank.
    for (const char *ext : {".png", ".bmp", ".jpg"}) {
        const QImage img(QDir(pasta).filePath(banco + QLatin1String(ext)));
        if (!img.isNull()) return img;
    }
    return {};
}

// The name box of every part: the logo in place of the name when the picture
// exists, else the name; the delivery receipt the same, but bank 033's shows
// its name in 15-point type.
void PreencheLogo(Textos &x, const QString &banco, const QImage &logo, bool nomeComLogo, double pontos) {
    // Needs nomeBanco already filled. The bank variants call it a second time after the generic
    // filling, so it sets every logo and name field afresh and leaves none from the first call.
    x.logo = logo;
    // The name stays when there is no picture or when the caller wants both; otherwise it is
    // empty, which tells DesenhaLogo to let the picture fill the box.
    x.nomeCaixa = logo.isNull() || nomeComLogo ? x.nomeBanco : QString();
    x.pontosNome = pontos;
    x.logoComprovante = x.logo;
    x.nomeComprovante = x.nomeCaixa;
    x.pontosComprovante = pontos;
    if (banco == QLatin1String("033")) {
        x.logoComprovante = {};
        x.nomeComprovante = x.nomeBanco;
        x.pontosComprovante = 15;
    }
}

// Tries the banks with wording of their own, then those with the bare caption, then the general
// sentence with the given name. Bank 237 gets the bare caption only with correspondent 229 or 707.
QString LegendaLocal(const TgbTitulo &t, const QString &nomeBanco) {
    const QString banco = Banco(t);
    const QString bc = t.Cedente.ContaBancaria.BancoCorrespondente;
    if (banco == QLatin1String("341"))
        return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    if (banco == QLatin1String("399"))
        return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    if (banco == QLatin1String("409"))
        return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    if (banco == QLatin1String("001") || banco == QLatin1String("329") ||
        (banco == QLatin1String("237") && (bc == QLatin1String("229") || bc == QLatin1String("707"))))
        return QStringLiteral("Local de Pagamento");
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nomeBanco +
           QLatin1Char(')');
}

QString Inscricao(const TgbPessoa &p) { return gbFormatarInscricao(p.TipoInscricao, p.NumeroCPFCGC); }

// Lets through only digits with at least one that is not zero, after trimming. Blank and "000"
// throw the message about the number, while "12A" or a blank inside throws EConvertError. The
// digits are never converted to an integer, so a long number cannot overflow.
void ExigeNossoNumero(const TgbTitulo &t) {
    const QString nn = t.NossoNumero.trimmed();
    bool zero = nn.isEmpty();
    if (!zero) {
        // Compared with the ASCII range because QChar::isDigit would also accept digits of other
        // scripts.
        for (QChar c : nn)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                throw EConvertError(QStringLiteral("\"%1\" não é um valor numérico válido").arg(t.NossoNumero));
        zero = nn.count(QLatin1Char('0')) == nn.size();
    }
    if (zero)
        throw data::Exception(QStringLiteral("Nosso Número em branco ou Inválido (%1)!").arg(t.NossoNumero));
}

// Fills the texts as the generic layout prints them; Preencher changes them afterwards for the
// bank variants. The order counts: the wallet rule and codigoBaixa need the results of
// FormatarBoleto, and the captions of the place of payment need the name boxes set by
// PreencheLogo.
Textos PreencheGenerico(TgbTitulo &t) {
    // Checked before anything else, so a slip without a usable number fails before its texts and
    // bar code are worked out.
    ExigeNossoNumero(t);
    const QString banco = Banco(t);
    const auto &conta = t.Cedente.ContaBancaria;
    const QString bc = conta.BancoCorrespondente;
    Textos x;
    QString especieDoc, uso;
    // Fills five texts at once. The document kind goes to a local first because bank 399 prints a
    // fixed PD in its place.
    t.FormatarBoleto(x.agencia, x.nossoNumero, x.carteira, especieDoc, uso);
    x.nomeBanco = conta.Banco.Nome();
    PreencheLogo(x, banco, TemLogo(banco) ? LogoBanco(banco) : QImage(), false,
                 banco == QLatin1String("004") ? 8 : 10);
    x.codigoBanco = CodigoImpresso(t);
    const auto codigo = t.CodigoBarra();
    x.linha = codigo->LinhaDigitavel();
    x.legendaLocal = LegendaLocal(t, x.nomeCaixa);
    // Bank 409 keeps the place of payment as typed; the others print it in capitals.
    x.local = banco == QLatin1String("409") ? t.LocalPagamento : t.LocalPagamento.toUpper();
    x.pontosLocal = banco == QLatin1String("001") ? 7 : 8;
    x.vencimento = Data(t.DataVencimento);
    x.beneficiario = t.Cedente.Nome.toUpper();
    // Correspondent 707 adds a fixed name after the beneficiary's. Correspondent 637 adds the
    // beneficiary's formatted CNPJ, but only when there is a number, so that no label stands
    // without one.
    if (bc == QLatin1String("707"))
        x.beneficiario += QStringLiteral(" / BANCO DAYCOVAL S.A");
    else if (bc == QLatin1String("637") && !t.Cedente.NumeroCPFCGC.isEmpty())
        x.beneficiario += QStringLiteral("      ") + gbFormatarInscricao(tiPessoaJuridica, t.Cedente.NumeroCPFCGC);
    x.enderecoBeneficiario = t.Cedente.EnderecoCedente;
    x.dataDocumento = Data(t.DataDocumento);
    x.numeroDocumento = t.NumeroDocumento;
    x.especieDoc = banco == QLatin1String("399") ? QStringLiteral("PD") : especieDoc;
    x.aceite = t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N");
    // The day the slip was built, by the server's clock; a slip built without
    // one takes the server's date now.
    x.dataProcessamento = Data(t.DataProcessamento.isValid() ? t.DataProcessamento : gbDataServidor());
    x.usoBanco = uso;
    x.cip = conta.CIP;
    // Must come after FormatarBoleto, which supplies the wallet compared here.
    if (banco == QLatin1String("033") && x.carteira == QLatin1String("101")) x.carteira = QStringLiteral("RCR");
    x.especie = banco == QLatin1String("399") ? QStringLiteral("REAL") : QStringLiteral("R$");
    x.valorDocumento = gbFormatarValor(t.ValorDocumento);
    x.legendaInstrucoes =
        conta.BoletoResponsabilidade == QLatin1String("S")
            ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                             "Sacador/Avalista.)")
            : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                             "beneficiário.)");
    x.instrucoes = gbLinhasInstrucao(t);
    // The flag is kept in the texts because DesenhaFicha uses it as well, to drop the captions
    // that go with these amounts.
    x.semRegistro341 = banco == QLatin1String("341") && t.CobrancaRegistrada == 0;
    if (!x.semRegistro341) {
        x.desconto = SeMaiorQueZero(t.DescontoAbatimento);
        x.outrosAcrescimos = SeMaiorQueZero(t.ValorOutrosCreditos);
        x.valorCobrado = SeMaiorQueZero(t.ValorCobrado);
    }
    const TgbEndereco &e = t.Sacado.Endereco;
    // The name must stay first, since the delivery receipt takes entry 0. The mask turns 12345678
    // into 12345-678.
    x.pagador = QStringList{t.Sacado.Nome.toUpper(), gbLinhaEndereco(e).toUpper(),
                            (gbFormatarMascara(QStringLiteral("00000-000;0; "), e.CEP) + "    " + e.Bairro + "    " +
                             e.Cidade + "    " + e.Estado)
                                .toUpper()};
    x.cpfCnpj = Inscricao(t.Sacado);
    x.codigoBaixa = x.nossoNumero;
    // Without a guarantor both texts stay empty, so the row below the payer is blank on each
    // sheet.
    if (!t.SacadoAvalista.Nome.isEmpty()) {
        x.legendaSacador = QStringLiteral("Sacador / Avalista ");
        x.sacador = t.SacadoAvalista.Nome.toUpper() + QStringLiteral("   ") +
                    gbFormatarInscricao(tiPessoaJuridica, t.SacadoAvalista.NumeroCPFCGC);
    }
    x.linhaNoRecibo = t.Cedente.LinhaDigitavelRecibPagador == QLatin1String("1");
    // Worked out separately from legendaLocal because the delivery receipt can show the name where
    // the other parts show a logo, as with bank 033.
    x.legendaLocalComprovante = LegendaLocal(t, x.nomeComprovante);
    // A copy, so that a variant can later give the registration sheet a wording of its own.
    x.legendaInstrucoesRegistro = x.legendaInstrucoes;
    return x;
}

} // namespace

// Formats a registration number with its label. tiOutro comes back untouched and without a label;
// any kind other than an individual is treated as a CNPJ of 14 characters.
QString gbFormatarInscricao(TTipoInscricao Tipo, const QString &Numero) {
    if (Tipo == tiOutro) return Numero;
    const bool cpf = Tipo == tiPessoaFisica;
    const int largura = cpf ? 11 : 14;
    // Punctuation is dropped but letters are kept in capitals, so a registration containing
    // letters survives.
    QString n;
    for (QChar c : Numero)
        if (c.isLetterOrNumber()) n += c.toUpper();
    while (n.size() > largura && n.startsWith(QLatin1Char('0'))) n.remove(0, 1);
    // Excess zeros were removed only while the number was too long: 00012345678901 becomes the
    // 11-digit CPF 12345678901. A short number gets its zeros back, 1234567890 becoming
    // 01234567890. An empty one is not padded, since that would print a number made of zeros.
    if (!n.isEmpty()) n = n.rightJustified(largura, QLatin1Char('0'));
    return cpf ? QStringLiteral("CPF: ") + gbFormatarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), n)
               : QStringLiteral("CNPJ: ") + gbFormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), n);
}

// Joins street, number and complement: "Rua A", "10" and "Sala 2" give "Rua A, 10   Sala 2". The
// comma is left out when there is no street before the number.
QString gbLinhaEndereco(const TgbEndereco &e) {
    QString linha = e.Rua.trimmed();
    if (!e.Numero.trimmed().isEmpty()) linha += (linha.isEmpty() ? QString() : QStringLiteral(", ")) + e.Numero.trimmed();
    if (!e.Complemento.trimmed().isEmpty()) linha += QStringLiteral("   ") + e.Complemento.trimmed();
    return linha;
}

// Drops the time of day, since the slip prints the processing date only.
QDate gbDataServidor() { return DataServidor().date(); }

// Formats with a point for thousands and a comma for decimals whatever the machine's locale. It
// rounds to whole centavos first and then works in integers: 1234567.895 becomes 123456790
// centavos and prints as 1.234.567,90.
QString gbFormatarValor(const data::Currency &Valor) {
    const qint64 centavos = Valor.ArredondaMeioAcima(2).Cents();
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString inteiros = QString::number(absoluto / 100);
    // Goes from right to left so that a point already inserted does not shift the places still to
    // come: 1234567 gets points at 4 and then at 1. Stopping above zero keeps 123 from starting
    // with one.
    for (int i = int(inteiros.size()) - 3; i > 0; i -= 3)
        inteiros.insert(i, QLatin1Char('.'));
    // The sign is added apart because the whole part of -0.50 is 0 and would lose it. The padding
    // makes 5 centavos print as 05.
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiros + QLatin1Char(',') +
           QString::number(absoluto % 100).rightJustified(2, QLatin1Char('0'));
}

QStringList gbLinhasInstrucao(const TgbTitulo &t) {
    return LinhasInstrucao(t, Fiduciarias::Completas);
}

namespace {

// Builds the lines of the instructions box: the slip's own instructions, the standard sentences
// made from dates and amounts, and the lines of correspondent 320, always last. fiduciarias
// decides how many of these a layout shows.
QStringList LinhasInstrucao(const TgbTitulo &t, Fiduciarias fiduciarias) {
    const bool qi = Banco(t) == QLatin1String("329");
    QStringList linhas;
    // Bank 329 prints the slip's own instructions before the standard sentences and the others
    // after them. The two tests on qi are opposites, so the instructions go in exactly once.
    if (qi) linhas += t.Instrucoes;
    // The standard sentences appear only with the value 1; the slip's own instructions and the
    // lines of correspondent 320 do not depend on it.
    if (t.GeraObsevacaoPadraoVariaveis == 1) {
        const data::Currency zero;
        if (t.DataProtesto.isValid()) linhas << QStringLiteral("Protestar em ") + Data(t.DataProtesto);
        // Without a date of its own the abatement is valid until the due date, whereas the
        // discount below simply leaves out the limit.
        if (t.ValorAbatimento != zero)
            linhas << QStringLiteral("Conceder abatimento de ") + EmReais(t.ValorAbatimento) +
                          QStringLiteral(" para pagamento até ") +
                          Data(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento);
        if (t.ValorDesconto != zero)
            linhas << QStringLiteral("Conceder desconto de ") + EmReais(t.ValorDesconto) +
                          (t.DataDesconto.isValid() ? QStringLiteral(" para pagamento até ") + Data(t.DataDesconto)
                                                    : QString());
        if (t.ValorMoraJuros != zero)
            linhas << QStringLiteral("Cobrar juros de ") + EmReais(t.ValorMoraJuros) +
                          QStringLiteral(" por dia de atraso") +
                          (t.DataMoraJuros.isValid()
                               ? QStringLiteral(" para pagamento a partir de ") + Data(t.DataMoraJuros)
                               : QString());
    }
    if (!qi) linhas += t.Instrucoes;
    if (fiduciarias != Fiduciarias::Nenhuma &&
        t.Cedente.ContaBancaria.BancoCorrespondente == QLatin1String("320")) {
        const TgbEndereco &e = t.Cedente.Endereco;
        // The complete form gives three lines with the address below, the short one two, because
        // it omits the notice of assignment.
        if (fiduciarias == Fiduciarias::Completas) {
            linhas << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + t.Cedente.RazaoSocial
                   << t.Cedente.RazaoSocial + QStringLiteral(" ") + gbFormatarInscricao(tiPessoaJuridica, t.Cedente.NumeroCPFCGC);
        } else {
            linhas << t.Cedente.RazaoSocial + gbFormatarInscricao(tiPessoaJuridica, t.Cedente.NumeroCPFCGC);
        }
        linhas << e.Rua + ", " + e.Numero + " - " + e.CEP + " " + e.Bairro + " " + e.Cidade + " " + e.Estado;
    }
    return linhas;
}

} // namespace

// The names returned here are compared letter by letter in LeiautePreenchido, where an unknown one
// gives the generic layout, so a new layout needs a change in both. Bank 399 has its own layout
// only for slips without registration.
QString gbLeiauteBoleto(const TgbTitulo &t) {
    const QString banco = Banco(t);
    if (banco == QLatin1String("399") && t.CobrancaRegistrada == 0) return QStringLiteral("TBoletoSemRegistro");
    if (banco == QLatin1String("104")) return QStringLiteral("TBoleto104");
    if (banco == QLatin1String("021")) return QStringLiteral("TBoleto021");
    return QStringLiteral("TBoleto");
}

// Builds the page with its bands still empty; the slip's data arrive in Preencher. The variant
// chosen here fixes the report name and the band heights, and later selects the changes to the
// texts.
TBoleto::TBoleto(Variante v) : variante_(v) {
    Name = v == Variante::Banestes ? QStringLiteral("TBoleto021")
           : v == Variante::Caixa  ? QStringLiteral("TBoleto104")
           : v == Variante::SemRegistro ? QStringLiteral("TBoletoSemRegistro")
                                        : QStringLiteral("TBoleto");
    Page.PaperSize = report::TPaperSize::A4;
    Page.LeftMargin = PixelsToMM(38);
    // An A4 page is 794 pixels wide at 96 dpi. Less 38 on the left and the 718 that the sheets
    // draw, 38 remain for the right.
    Page.RightMargin = PixelsToMM(794 - 38 - 718);
    Page.TopMargin = PixelsToMM(19);
    Page.BottomMargin = PixelsToMM(10);
    ShowProgress = false;
    QRBandComprovanteEntrega = AddBand(report::TBandType::rbTitle, QStringLiteral("QRBandComprovanteEntrega"));
    QRBandComprovanteEntrega->Height = PixelsToMM(187);
    auto *detalhe = AddBand(report::TBandType::rbDetail, QStringLiteral("QRDetalhe"));
    // Has no content of its own, so it takes no height on the page.
    detalhe->Height = 0;
    QRSubDetail1 = AddSubDetail(QStringLiteral("QRSubDetail1"), nullptr);
    // Taller for the Caixa variant, which moves the parts below it further down by 23 pixels.
    QRSubDetail1->Height = PixelsToMM(v == Variante::Caixa ? 390 : 367);
    // There is no data set behind this band, so the handler supplies one record: it answers yes on
    // the first call and no on the second. Counting by pairs instead of stopping at one lets the
    // same report run again, as when it is previewed or printed after an export.
    QRSubDetail1->OnNeedData = [vez = 0](report::TRSubDetail *, bool &mais) mutable { mais = vez++ % 2 == 0; };
    QRFichaRegistro = QRSubDetail1->CreateChildBand(QStringLiteral("QRFichaRegistro"));
    QRFichaRegistro->Height = PixelsToMM(339);
    bandDetalhe = AddBand(report::TBandType::rbSummary, QStringLiteral("bandDetalhe"));
    bandDetalhe->Height = PixelsToMM(v == Variante::Caixa ? 380 : 378);
    if (v != Variante::SemRegistro)
        bandDetalhe->BeforePrint = [this](report::TRBand *b, bool &imprime) { bandDetalheBeforePrint(b, imprime); };
}

// Gathers the texts, applies the variant's changes and only then draws, since an item keeps the
// text it was given when added. It adds items to the bands without removing earlier ones, so it is
// meant to run once on each layout.
void TBoleto::Preencher(TgbTitulo &Titulo) {
    // An invalid slip number throws here, before an item is added.
    Textos t = PreencheGenerico(Titulo);
    barras_ = Titulo.CodigoBarra()->Imagem();
    ReportTitle = QStringLiteral(" Cobrança - ") + Titulo.NumeroDocumento + QStringLiteral("  ") + t.nomeBanco +
                  QStringLiteral(" - Sacado: ") + Titulo.Sacado.Nome;
    // "S" puts the responsibility for the instructions on the guarantor; any other value puts it
    // on the beneficiary.
    const bool responsavelAvalista = Titulo.Cedente.ContaBancaria.BoletoResponsabilidade == QLatin1String("S");
    switch (variante_) {
    case Variante::Generico: break;
    case Variante::Banestes:
        // Replaces the generic choice of name or logo, because 021 is not in the list of TemLogo.
        // The Caixa variant does the same for 104.
        PreencheLogo(t, QStringLiteral("021"), LogoBanco(QStringLiteral("021")), false, 10);
        t.legendaLocal =
            QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
        t.legendaLocalComprovante = QStringLiteral("Local de Pagamento");
        t.local = Titulo.LocalPagamento.toUpper();
        t.pontosLocal = 8;
        // Built again without the lines of correspondent 320, which the generic filling had
        // included.
        t.instrucoes = LinhasInstrucao(Titulo, Fiduciarias::Nenhuma);
        t.chaveAsbace = QStringLiteral("CHAVE ASBACE: ") + Titulo.ChaveASBACE;
        t.enderecoNaCompensacao = false;
        break;
    case Variante::Caixa:
        PreencheLogo(t, QStringLiteral("104"), LogoBanco(QStringLiteral("104")), false, 10);
        t.legendaLocal = t.legendaLocalComprovante = QStringLiteral("Local de Pagamento");
        t.semCip = true;
        t.legendaInstrucoes = responsavelAvalista
                                  ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)")
                                  : QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
        // In the guarantor's case this sheet has a final full stop that the other sheets lack; in
        // the beneficiary's case all sheets share the text.
        t.legendaInstrucoesRegistro = responsavelAvalista
                                          ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                          : t.legendaInstrucoes;
        t.linhaNoRecibo = true;
        break;
    case Variante::SemRegistro:
        // With true the name stays beside the logo, while the generic layout lets the logo replace
        // it.
        PreencheLogo(t, QStringLiteral("399"), LogoBanco(QStringLiteral("399")), true, 10);
        // The agency and slip number boxes get the plain stored values here, in place of what
        // FormatarBoleto produced.
        t.agencia = Titulo.Cedente.CodigoCedente;
        t.nossoNumero = Titulo.NossoNumero;
        // Only the contents go; the boxes and captions are still drawn.
        t.especieDoc.clear();
        t.aceite.clear();
        t.dataProcessamento.clear();
        t.codigoBaixa.clear();
        t.instrucoes = LinhasInstrucao(Titulo, Fiduciarias::Curtas);
        ReportTitle = QStringLiteral("Cobrança - ") + Titulo.NumeroDocumento + QStringLiteral(" - ") + t.nomeBanco +
                      QStringLiteral(" - Sacado: ") + Titulo.Sacado.Nome;
        break;
    }
    // Kept in the layout so that GerarPDF can hand its caller exactly the lines that were printed.
    MensagemInstrucao = t.instrucoes;
    // Both optional bands are drawn in any case; Enabled alone decides whether they appear on the
    // page.
    QRBandComprovanteEntrega->Enabled = Titulo.ImprimeComprovanteEntrega == aSim;
    QRFichaRegistro->Enabled = Titulo.ImprimeFichaRegistro == tSim;
    DesenhaComprovante(QRBandComprovanteEntrega, t);
    DesenhaFicha(QRSubDetail1, t, Parte::Recibo, {});
    DesenhaFicha(QRFichaRegistro, t, Parte::Registro, {});
    DesenhaFicha(bandDetalhe, t, Parte::Compensacao, barras_);
}

void TBoleto::bandDetalheBeforePrint(report::TRBand *Sender, bool &PrintBand) {
    // The bars are drawn again from the slip's code at every print.
    for (const auto &item : Sender->Items())
        if (auto *img = dynamic_cast<report::TRImage *>(item.get())) img->Picture = barras_;
    PrintBand = true;
}

namespace {

// A fresh layout, filled and laid out: the bank's own, or the generic one.
std::unique_ptr<TBoleto> LeiautePreenchido(TgbTitulo &Titulo, bool SempreGenerico) {
    // SempreGenerico ignores the bank's own layout. ImagemBoleto asks for this, and the fixed cut
    // in ImagemFichaCompensacao relies on it.
    const QString leiaute = SempreGenerico ? QStringLiteral("TBoleto") : gbLeiauteBoleto(Titulo);
    std::unique_ptr<TBoleto> boleto;
    if (leiaute == QLatin1String("TBoleto021")) boleto = std::make_unique<TBoleto021>();
    else if (leiaute == QLatin1String("TBoleto104")) boleto = std::make_unique<TBoleto104>();
    else if (leiaute == QLatin1String("TBoletoSemRegistro")) boleto = std::make_unique<TBoletoSemRegistro>();
    else boleto = std::make_unique<TBoleto>();
    // Prepare comes after Preencher because it lays out the items that Preencher adds. If either
    // throws, the unique_ptr frees the layout.
    boleto->Preencher(Titulo);
    boleto->Prepare();
    return boleto;
}

// Builds a name from the slip number, the document number and the current moment, inside the
// private temporary folder.
QString NomePdf(const TgbTitulo &t) {
    const QDateTime agora = QDateTime::currentDateTime();
    const QString momento = QLocale().toString(agora.date(), QLocale::ShortFormat) +
                            QLocale().toString(agora.time(), QLocale::LongFormat);
    // Keeps only the digits of the local date and time, since their separators, such as a slash or
    // a colon, cannot stand in a file name.
    QString digitos;
    for (QChar c : momento)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
    const QString raiz = QStringLiteral("Tit") + t.NossoNumero + t.NumeroDocumento + digitos;
    QString caminho = os::CaminhoTemporarioPrivado(raiz + QStringLiteral(".pdf"));
    // A name already taken gets -2, then -3 and so on, so an earlier PDF of the same slip is not
    // overwritten.
    for (int n = 2; QFileInfo::exists(caminho); ++n)
        caminho = os::CaminhoTemporarioPrivado(raiz + QStringLiteral("-%1.pdf").arg(n));
    return caminho;
}

} // namespace

QString TgbTitulo::GerarPDF(const QString &Operacao, const QString &OrigemGeracao, QStringList &MensagemInstrucao) {
    Q_UNUSED(OrigemGeracao);
    // Cleared first, so if the layout fails with an exception the caller does not keep the lines
    // of an earlier slip.
    MensagemInstrucao.clear();
    auto boleto = LeiautePreenchido(*this, false);
    MensagemInstrucao = boleto->MensagemInstrucao;
    const QString arquivo = NomePdf(*this);
    // Comes before printing and preview, so the PDF already exists if either of them fails.
    boleto->ExportToPdf(arquivo);
    if (Operacao.startsWith(QLatin1Char('I'))) {
        boleto->ShowPrintDialog = false;
        boleto->Copies = 1;
        boleto->Print();
    } else if (Operacao.startsWith(QLatin1Char('V'))) {
        boleto->Preview();
    }
    return arquivo;
}

void TgbTitulo::Visualizar() {
    // The layout is a temporary that is destroyed at the end of this statement, so nothing may use
    // it once Preview has returned.
    LeiautePreenchido(*this, false)->Preview();
}

void TgbTitulo::Imprimir() {
    auto boleto = LeiautePreenchido(*this, false);
    // Prints one copy without asking the user, as GerarPDF does for its printing operation.
    boleto->ShowPrintDialog = false;
    boleto->Copies = 1;
    boleto->Print();
}

QImage TgbTitulo::ImagemBoleto() {
    auto boleto = LeiautePreenchido(*this, true);
    // An A4 page at 96 dpi. The pixels of a new QImage are not initialised, hence the white fill
    // before drawing.
    QImage pagina(794, 1123, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is converted; it must have finished
        // with the page by then.
        QPainter p(&pagina);
        // Renders the first page only. The factor is pixels per millimetre, about 3.78, and undoes
        // the conversion made by PixelsToMM.
        boleto->RenderPage(0, p, 96.0 / 25.4);
    }
    // A fixed threshold makes each pixel plainly black or white; a diffusing dither would scatter
    // dots along the edges of bars and letters.
    return pagina.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage TgbTitulo::ImagemFichaCompensacao() {
    const QImage boleto = ImagemBoleto();
    // QRect built from two points includes both, so the cut covers columns 35 to 762 and rows 720
    // to 1122: 728 by 403 pixels. These are fixed places on the generic page, so moving or
    // resizing its bands means revising them.
    const QImage parte = boleto.copy(QRect(QPoint(35, 720), QPoint(762, boleto.height() - 1)));
    // Stretches the cut to 794 by 404, the full page width, without keeping proportions. The fast
    // mode repeats pixels instead of blending them, so the picture stays pure black and white.
    return parte.scaled(boleto.width(), boleto.height() - 719, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
