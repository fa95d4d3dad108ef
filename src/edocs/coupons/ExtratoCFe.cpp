/*
 * Turns the "NAME=value" lines of a CF-e document and the SAT's reply into a printed coupon
 * extract. LeExtratoCFe gathers the texts into an ExtratoCFe and raises when items, total or key
 * are absent; MontaExtratoCFe lays that record out as a narrow report and prints nothing itself;
 * ImprimeExtratoCFe builds the report and hands it to the printing routine. Amounts travel as the
 * document's own text and are formatted only while the bands are filled, so the record still holds
 * what was sent.
 */
#include "edocs/coupons/ExtratoCFe.h"

#include "platform/data/Currency.h"
#include "platform/data/Data.h"

#include <QMap>

namespace edoc {

namespace {

// The value of a "NAME=value" line (the name's letter case ignored).
void Guarda(QMap<QString, QString> &campos, const QString &linha) {
    const int i = linha.indexOf(QLatin1Char('='));
    // Covers both a line without "=" (-1) and one that starts with it (0): neither has a name to
    // store.
    if (i <= 0) return;
    const QString nome = linha.left(i).trimmed().toUpper();
    // The first value of a name wins and later repeats are dropped. Only the first "=" splits, so
    // "XPROD_I04=A=B" stores "A=B".
    if (!campos.contains(nome)) campos.insert(nome, linha.mid(i + 1).trimmed());
}

// The payment kinds of the authority's table.
QString FormaPagamento(const QString &codigo, const QString &descricao) {
    static const QMap<QString, QString> formas{
        {QStringLiteral("01"), QStringLiteral("Dinheiro")},
        {QStringLiteral("02"), QStringLiteral("Cheque")},
        {QStringLiteral("03"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("04"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("05"), QStringLiteral("Crédito Loja")},
        {QStringLiteral("10"), QStringLiteral("Vale Alimentação")},
        {QStringLiteral("11"), QStringLiteral("Vale Refeição")},
        {QStringLiteral("12"), QStringLiteral("Vale Presente")},
        {QStringLiteral("13"), QStringLiteral("Vale Combustível")},
        {QStringLiteral("15"), QStringLiteral("Boleto Bancário")},
        {QStringLiteral("16"), QStringLiteral("Depósito Bancário")},
        {QStringLiteral("17"), QStringLiteral("PIX")},
        {QStringLiteral("90"), QStringLiteral("Sem Pagamento")},
    };
    // A description given in the document wins over the table. Codes match as text, so "01" gives
    // "Dinheiro" while "1" falls to "Outros".
    if (!descricao.isEmpty()) return descricao;
    return formas.value(codigo, QStringLiteral("Outros"));
}

// An amount of the document as a user reads it ("1.234,56"); a text that is
// no amount stays as it is.
QString Valor(const QString &texto) {
    data::Currency c;
    if (!data::Currency::TryParse(texto, c)) return texto;
    return report::FormatNumber(QStringLiteral("#,##0.00"), c.ToDouble());
}

// Swaps the separator only and keeps the decimals as sent: "1.5000" becomes "1,5000", where Valor
// would format to two places.
QString Decimal(const QString &texto) { return QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')); }

// Punctuates only a text of exactly 14 characters, "12345678000199" becoming "12.345.678/0001-99";
// any other length comes back unchanged.
QString Cnpj(const QString &c) {
    if (c.size() != 14) return c;
    return c.left(2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/') + c.mid(8, 4) +
           QLatin1Char('-') + c.mid(12);
}

// The key in blocks of four digits.
QString ChaveEmBlocos(const QString &chave) {
    QStringList blocos;
    for (int i = 0; i < chave.size(); i += 4) blocos << chave.mid(i, 4);
    return blocos.join(QLatin1Char(' '));
}

} // namespace

// One pass over the lines, with `onde` telling which map a line belongs to. Key, number, series
// and date come from the SAT's reply, not from the document.
ExtratoCFe LeExtratoCFe(const QStringList &documento, const TRetornoManager &sat) {
    ExtratoCFe e;
    QMap<QString, QString> cabecalho, grupo;
    // Cabecalho and Outro both store into the header map; that is how totals written after the
    // items are still found by the header lookups below.
    enum { Cabecalho, Item, Pagamento, Outro } onde = Cabecalho;
    for (const QString &bruta : documento) {
        const QString linha = bruta.trimmed();
        const QString marca = linha.toUpper();
        if (marca == QLatin1String("INCLUIRITEM")) {
            onde = Item;
            grupo.clear();
        } else if (marca == QLatin1String("SALVARITEM")) {
            // The values follow the field order of ExtratoCFe::Item, so a reordering there must be
            // repeated here. A name the group lacks gives an empty text.
            e.itens << ExtratoCFe::Item{grupo.value(QStringLiteral("NITEM_H02")), grupo.value(QStringLiteral("CPROD_I02")),
                                        grupo.value(QStringLiteral("XPROD_I04")), grupo.value(QStringLiteral("QCOM_I10")),
                                        grupo.value(QStringLiteral("UCOM_I09")), grupo.value(QStringLiteral("VUNCOM_I10A")),
                                        grupo.value(QStringLiteral("VPROD_I11"))};
            // Leaves the item state, otherwise the total lines that follow would go into the
            // item's map and be lost to the header.
            onde = Outro;
        } else if (marca == QLatin1String("INCLUIRPARTE=YA")) {
            onde = Pagamento;
            grupo.clear();
        } else if (marca == QLatin1String("SALVARPARTE=YA")) {
            e.pagamentos << ExtratoCFe::Pagamento{FormaPagamento(grupo.value(QStringLiteral("TPAG_YA02")),
                                                                 grupo.value(QStringLiteral("XPAG_YA02A"))),
                                                  grupo.value(QStringLiteral("VPAG_YA03"))};
            // The change is taken from the first payment group that has one; later groups do not
            // replace it.
            if (e.troco.isEmpty()) e.troco = grupo.value(QStringLiteral("VTROCO_YA09"));
            onde = Outro;
        } else if (marca.startsWith(QLatin1String("INCLUIR"))) {
            // Must stay after the two exact openings, which also begin with INCLUIR. An item or
            // payment still open here is not added to the record.
            onde = Outro;
        } else if (onde == Item || onde == Pagamento) {
            Guarda(grupo, linha);
        } else {
            Guarda(cabecalho, linha);
        }
    }
    const auto c = [&cabecalho](const char *nome) { return cabecalho.value(QString::fromLatin1(nome)); };
    e.nome = c("XNOME_C03");
    e.fantasia = c("XFANT_C04");
    e.cnpj = c("CNPJ_C02");
    e.ie = c("IE_C17");
    QStringList endereco;
    // Builds for example "Rua A, 10 - Centro - Cidade/UF"; blank parts are skipped so no separator
    // is left hanging.
    for (const QString &parte : {c("XLGR_C06") + (c("NRO_C07").isEmpty() ? QString() : QStringLiteral(", ") + c("NRO_C07")),
                                 c("XBAIRRO_C09"),
                                 c("XMUN_C11") + (c("UF_C12").isEmpty() ? QString() : QStringLiteral("/") + c("UF_C12"))})
        if (!parte.trimmed().isEmpty()) endereco << parte.trimmed();
    e.endereco = endereco.join(QStringLiteral(" - "));
    // The CPF comes before the CNPJ; with neither, the text stays empty and the layout omits the
    // consumer lines.
    e.consumidor = c("CPF_E03").isEmpty() ? c("CNPJ_E02") : c("CPF_E03");
    e.desconto = c("VDESC_W10");
    e.total = c("VNF_W16");
    e.chave = sat.chaveAcesso.trimmed();
    e.numero = sat.numero_documento.trimmed();
    e.serie = sat.serie_documento.trimmed();
    e.data = sat.dataAutorizacao.trimmed();
    // Only emptiness is tested: a total of "0.00" passes.
    if (e.itens.isEmpty() || e.total.isEmpty())
        throw data::Exception(QStringLiteral("O documento do CF-e não tem itens ou total para o extrato."));
    if (e.chave.isEmpty()) throw data::Exception(QStringLiteral("O SAT não informou a chave de acesso do CF-e."));
    return e;
}

// The returned report can outlive `e`: its callbacks hold their own copy of the items, and the
// controls they point to belong to the report's bands.
std::unique_ptr<report::TReport> MontaExtratoCFe(const ExtratoCFe &e) {
    using namespace report;
    auto r = std::make_unique<TReport>();
    r->Name = QStringLiteral("ExtratoCFeSAT");
    r->ReportTitle = QStringLiteral("Extrato CF-e SAT ") + e.numero;
    r->ShowProgress = false;
    r->Page.PaperSize = TPaperSize::Custom;
    r->Page.CustomSize = QSizeF(80, 297);
    r->Page.LeftMargin = r->Page.RightMargin = 3;
    r->Page.TopMargin = r->Page.BottomMargin = 4;
    // The printable width is the paper's 80 less the two side margins of 3; change them together.
    const double largura = 74, linha = 3.6;
    // a band of text lines, each (text, bold, alignment)
    struct Linha {
        QString texto;
        bool negrito = false;
        TAlignment alinhamento = TAlignment::taLeftJustify;
        double tamanho = 7; // points
    };
    // Shared by every call of `faixa`, so control names do not repeat from one band to another.
    int nomes = 0;
    // Stacks the lines at a fixed step and sets the band's height to their sum: three lines give 3
    // x 3.6 = 10.8.
    const auto faixa = [&](TRBand *b, const QList<Linha> &linhas) {
        double topo = 0;
        for (const Linha &l : linhas) {
            // A text of just "-" stands for a horizontal rule, drawn at the middle of its line's
            // slot.
            if (l.texto == QLatin1String("-")) {
                b->AddHorLine(QStringLiteral("Linha%1").arg(++nomes), topo + linha / 2, largura, 0.3);
            } else {
                TRLabel *t = b->AddLabel(QStringLiteral("Texto%1").arg(++nomes), l.texto, 0, topo, largura);
                // Keeps the label at full width, which centring and right alignment depend on.
                t->AutoSize = false;
                t->Font.Size = l.tamanho;
                t->Font.Bold = l.negrito;
                t->Alignment = l.alinhamento;
                t->Height = linha;
            }
            topo += linha;
        }
        b->Height = topo;
    };
    const TAlignment centro = TAlignment::taCenter, direita = TAlignment::taRightJustify;

    QList<Linha> topo;
    if (!e.fantasia.isEmpty()) topo << Linha{e.fantasia, true, centro};
    // The legal name is bold only when no trade name stands above it.
    topo << Linha{e.nome, e.fantasia.isEmpty(), centro};
    if (!e.endereco.isEmpty()) topo << Linha{e.endereco, false, centro};
    // The number is padded to six places, "57" printing as "000057"; a longer one is kept whole.
    topo << Linha{QStringLiteral("CNPJ ") + Cnpj(e.cnpj) + QStringLiteral("  IE ") + e.ie, false, centro}
         << Linha{QStringLiteral("-")}
         << Linha{QStringLiteral("Extrato No. ") + e.numero.rightJustified(6, QLatin1Char('0')), true, centro}
         << Linha{QStringLiteral("CUPOM FISCAL ELETRÔNICO - SAT"), true, centro} << Linha{QStringLiteral("-")};
    if (!e.consumidor.isEmpty())
        topo << Linha{QStringLiteral("CPF/CNPJ do Consumidor: ") + (e.consumidor.size() == 14 ? Cnpj(e.consumidor) : e.consumidor)}
             << Linha{QStringLiteral("-")};
    topo << Linha{QStringLiteral("# | COD | DESC | QTD | UN | VL UN R$ | VL ITEM R$"), true};
    faixa(r->AddBand(TBandType::rbTitle, QStringLiteral("Cabecalho")), topo);

    // one item a record: its description (on as many lines as it takes),
    // then quantity, unit price and value
    TRBand *detalhe = r->AddBand(TBandType::rbDetail, QStringLiteral("Item"));
    auto *descricao = detalhe->Add<TRMemo>(QStringLiteral("ItemDescricao"));
    descricao->Width = largura;
    descricao->Height = linha;
    descricao->Font.Size = 7;
    detalhe->Height = linha;
    // A child band follows its parent, so the values come below the description however many lines
    // that takes.
    TRBand *valoresItem = detalhe->CreateChildBand(QStringLiteral("ItemValores"));
    faixa(valoresItem, {Linha{QString(), false, direita}});
    // The cast holds because the single line passed to `faixa` is not "-", so the band's first
    // control is a label.
    auto *valores = static_cast<TRLabel *>(valoresItem->Items()[0].get());
    // Shared by both callbacks, which run after this function has returned. It starts at -1
    // because OnNeedData advances before testing: with two items it gives 0 and 1, then 2 ends the
    // report.
    auto atual = std::make_shared<int>(-1);
    const QList<ExtratoCFe::Item> itens = e.itens;
    r->OnNeedData = [atual, n = int(itens.size())](TReport *, bool &mais) { mais = ++*atual < n; };
    detalhe->BeforePrint = [atual, itens, descricao, valores](TRBand *, bool &imprime) {
        imprime = *atual >= 0 && *atual < itens.size();
        if (!imprime) return;
        const ExtratoCFe::Item &i = itens[*atual];
        descricao->Lines = QStringList{i.numero.rightJustified(3, QLatin1Char('0')) + QLatin1Char(' ') + i.codigo +
                                       QLatin1Char(' ') + i.descricao};
        // Quantity "2.0000", unit "UN", price "5.00" and total "10.00" print as "2,0000 UN X 5,00
        // 10,00".
        valores->Caption = Decimal(i.quantidade) + QLatin1Char(' ') + i.unidade + QStringLiteral(" X ") +
                           Decimal(i.unitario) + QStringLiteral("   ") + Valor(i.total);
    };

    QList<Linha> fim{Linha{QStringLiteral("-")}};
    data::Currency desconto;
    // A discount that is zero or not an amount prints no line; the change below follows the same
    // rule.
    if (data::Currency::TryParse(e.desconto, desconto) && desconto != data::Currency())
        fim << Linha{QStringLiteral("Desconto R$ ") + Valor(e.desconto), false, direita};
    fim << Linha{QStringLiteral("TOTAL R$ ") + Valor(e.total), true, direita};
    for (const ExtratoCFe::Pagamento &p : e.pagamentos) fim << Linha{p.forma + QStringLiteral("  ") + Valor(p.valor), false, direita};
    data::Currency troco;
    if (data::Currency::TryParse(e.troco, troco) && troco != data::Currency())
        fim << Linha{QStringLiteral("Troco R$ ") + Valor(e.troco), false, direita};
    // The key is set at 6 points instead of 7: 44 digits in blocks take 54 characters with the
    // blanks.
    fim << Linha{QStringLiteral("-")}
        << Linha{QStringLiteral("SAT No. ") + e.serie + QStringLiteral(" - ") +
                     QString(e.data).replace(QLatin1Char(' '), QStringLiteral(" - ")),
                 true, centro}
        // the key's eleven blocks on one line
        << Linha{ChaveEmBlocos(e.chave), false, centro, 6};
    faixa(r->AddBand(TBandType::rbSummary, QStringLiteral("Rodape")), fim);
    return r;
}

// The report lives only until this call returns; exceptions from building or printing reach the
// caller.
void ImprimeExtratoCFe(const ExtratoCFe &extrato) {
    std::unique_ptr<report::TReport> r = MontaExtratoCFe(extrato);
    report::ImprimeNaEstacao(*r, r->ReportTitle);
}

} // namespace edoc
