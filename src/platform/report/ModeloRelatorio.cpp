/*
 * Turns a text template into a report. Le splits the text into header lines and at most one item
 * band; Monta then lays them out sheet by sheet through TMontagem, which makes one label or shape
 * of a drawing line. Texts pass through Preenche, which puts field values in place of the marks,
 * reading them from a TContexto. Values are read while the sheets are built, so the item cursor
 * must stand on the row being laid out, and Monta is what moves it. A line that cannot be read
 * ends the work with an exception that carries its number.
 */
#include "platform/report/ModeloRelatorio.h"

#include "platform/data/Data.h"

#include <QRegularExpression>

namespace modelo {
namespace {

// A null field and a missing one both return an empty text; `achou` tells them apart, so that
// Preenche blanks the mark of the first and leaves that of the second as written.
QString Valor(const data::TDataSet &r, const QString &campo, bool &achou) {
    const data::TField *f = const_cast<data::TDataSet &>(r).FindField(campo);
    achou = f != nullptr;
    if (!f || f->IsNull()) return {};
    switch (f->DataType()) {
    case data::TFieldType::ftDate:
    case data::TFieldType::ftDateTime:
        return f->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case data::TFieldType::ftFloat:
    case data::TFieldType::ftCurrency:
    case data::TFieldType::ftBCD:
        // Plain floats share the money format, so a quantity of 1.5 also comes out with two
        // decimals.
        return report::FormatNumber(QStringLiteral("#,###,###,##0.00"), f->AsCurrency().Redonda(2).ToDouble());
    default:
        return f->AsString();
    }
}

// The record a {FIELD} or {SOURCE.FIELD} reads: the line's own record, or
// the source of that name (none when unknown).
struct TContexto {
    const data::TDataSet *proprio = nullptr;
    QList<TFonte> fontes;
    const data::TDataSet *Fonte(const QString &nome) const {
        if (nome.isEmpty()) return proprio;
        // A source without a dataset is passed over like an unknown name, and the first match wins
        // when two sources share a name.
        for (const TFonte &f : fontes)
            if (f.dados && f.nome.compare(nome, Qt::CaseInsensitive) == 0) return f.dados;
        return nullptr;
    }
};

QString Preenche(const QString &texto, const TContexto &c) {
    // Group 1 is the optional source and group 2 the field: {NF.TOTAL} gives "NF" and "TOTAL",
    // while {TOTAL} leaves group 1 empty, which Fonte answers with the line's own record.
    static const QRegularExpression campo(QStringLiteral("\\{(?:([A-Za-z_][A-Za-z0-9_]*)\\.)?([A-Za-z0-9_]+)\\}"));
    QString saida;
    qsizetype de = 0;
    // The matches run over the template text, not over `saida`, so braces inside a field's value
    // are not expanded again.
    for (auto it = campo.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        saida += texto.mid(de, m.capturedStart() - de);
        bool achou = false;
        const data::TDataSet *r = c.Fonte(m.captured(1));
        const QString v = r ? Valor(*r, m.captured(2).toUpper(), achou) : QString();
        saida += achou ? v : m.captured(0);
        de = m.capturedEnd();
    }
    return saida + texto.mid(de);
}

QString LinhaInvalida(int i, const QString &linha) {
    // `i` counts from 0. The line's text goes in last, so a "%1" written in the template is not
    // taken for a place to fill.
    return QStringLiteral("Modelo de relatório: linha %1 inválida (\"%2\").").arg(i + 1).arg(linha);
}

// Lays one template line out on the page at `deslocamento` mm down.
class TMontagem {
public:
    TMontagem(report::TReport &rel, report::TRBand &pagina) : rel_(rel), pagina_(pagina) {}

    void Linha(int i, const QString &linha, double deslocamento, const TContexto &c) {
        const qsizetype barra = linha.indexOf(QLatin1Char('|'));
        const QStringList p = (barra < 0 ? linha : linha.left(barra)).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                             Qt::SkipEmptyParts);
        // A missing word reads as an empty text and fails like a malformed number. The decimal
        // sign is a point whatever the locale.
        auto numero = [&](int k) {
            bool ok = false;
            const double v = p.value(k).toDouble(&ok);
            if (!ok) throw data::Exception(LinhaInvalida(i, linha));
            return v;
        };
        const QString tipo = p.value(0).toUpper();
        if (tipo == QLatin1String("PAGINA")) {
            // Monta needs the page size before it lays out any line, so Le has already read it
            // from the header lines; here it is set again in its turn.
            rel_.Page.CustomSize = QSizeF(numero(1), numero(2));
        } else if (tipo == QLatin1String("TEXTO") && barra >= 0) {
            auto *l = pagina_.Add<report::TRLabel>(QStringLiteral("Texto%1").arg(++item_));
            l->Left = numero(1);
            l->Top = numero(2) + deslocamento;
            l->Width = numero(3);
            l->Height = numero(4);
            l->Font.Size = numero(5);
            l->AutoSize = false;
            l->WordWrap = true;
            // Words other than these three are ignored; E is one of them and leaves the label's
            // alignment as it was created.
            for (int k = 6; k < p.size(); ++k) {
                const QString f = p[k].toUpper();
                if (f == QLatin1String("N")) l->Font.Bold = true;
                else if (f == QLatin1String("C")) l->Alignment = report::TAlignment::taCenter;
                else if (f == QLatin1String("D")) l->Alignment = report::TAlignment::taRightJustify;
            }
            // Only the first bar separates, so later ones belong to the text. Trimming comes
            // before filling, which keeps the spaces inside a field's value.
            l->Caption = Preenche(linha.mid(barra + 1).trimmed(), c);
        } else if (tipo == QLatin1String("LINHA")) {
            auto *s = pagina_.Add<report::TRShape>(QStringLiteral("Linha%1").arg(++item_));
            s->Shape = report::TShapeType::qrsHorLine;
            s->Left = numero(1);
            s->Top = numero(2) + deslocamento;
            s->Width = numero(3);
            s->Height = 0.5;
        } else if (tipo == QLatin1String("CAIXA")) {
            auto *s = pagina_.Add<report::TRShape>(QStringLiteral("Caixa%1").arg(++item_));
            s->Shape = report::TShapeType::qrsRectangle;
            s->Left = numero(1);
            s->Top = numero(2) + deslocamento;
            s->Width = numero(3);
            s->Height = numero(4);
        } else {
            // Also reached by a TEXTO without a bar and by a FIM with no band open.
            throw data::Exception(LinhaInvalida(i, linha));
        }
    }

private:
    report::TReport &rel_;
    report::TRBand &pagina_;
    // One count for labels and shapes alike, starting anew on each sheet: a TEXTO followed by a
    // LINHA gives "Texto1" and "Linha2".
    int item_ = 0;
};

// The template read into its lines: those of the header, in order, with the
// item band in its place (`banda` < 0 when there is none).
struct TModelo {
    // Each line goes with its zero-based number in the template, for the error messages.
    QList<QPair<int, QString>> cabecalho;
    int banda = -1; // index in `cabecalho` the item band is laid out before
    double topo = 0, altura = 0, limite = 0;
    QList<QPair<int, QString>> itens;
    QSizeF pagina; // invalid when the template gives none
};

TModelo Le(const QString &modelo) {
    TModelo t;
    // The pair comes first so that it counts as one line end, and empty lines are kept; both keep
    // `i` true to the template's numbering.
    const QStringList linhas = modelo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        const QStringList p = linha.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (p.value(0).toUpper() == QLatin1String("PAGINA")) {
            bool ok1 = false, ok2 = false;
            t.pagina = QSizeF(p.value(1).toDouble(&ok1), p.value(2).toDouble(&ok2));
            if (!ok1 || !ok2) throw data::Exception(LinhaInvalida(i, linha));
        }
        if (p.value(0).toUpper() != QLatin1String("ITENS")) {
            t.cabecalho << qMakePair(i, linha);
            continue;
        }
        // the item band: its lines up to FIM; the copies end above `limite`
        bool ok1 = false, ok2 = false, ok3 = true;
        t.topo = p.value(1).toDouble(&ok1);
        t.altura = p.value(2).toDouble(&ok2);
        t.limite = p.size() == 4 ? p.value(3).toDouble(&ok3) : 0;
        // The height must be positive because Monta divides by it, and a given end must leave room
        // for one row: "ITENS 100 5 103" is refused, as 103 is less than 105.
        if (!ok1 || !ok2 || !ok3 || (p.size() != 3 && p.size() != 4) || t.altura <= 0 || t.banda >= 0 ||
            (p.size() == 4 && t.limite < t.topo + t.altura))
            throw data::Exception(LinhaInvalida(i, linha));
        // With two header lines read so far this is 2, so the band goes before the third, or after
        // the last if no more follow.
        t.banda = int(t.cabecalho.size());
        int fim = i + 1;
        for (; fim < linhas.size(); ++fim) {
            const QString l = linhas[fim].trimmed();
            if (l.compare(QLatin1String("FIM"), Qt::CaseInsensitive) == 0) break;
            if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) t.itens << qMakePair(fim, l);
        }
        if (fim >= linhas.size())
            throw data::Exception(QStringLiteral("Modelo de relatório: a banda de itens da linha %1 não termina em FIM.")
                                      .arg(i + 1));
        // The loop's own increment then steps past FIM.
        i = fim;
    }
    return t;
}

// One sheet per band, each as tall as the page, so that every band after the
// first starts a sheet of its own. Item rows past the form's item space go on
// to a continuation sheet that repeats the header.
std::unique_ptr<report::TReport> Monta(const QString &modelo, const TContexto &cabecalho, data::TDataSet *itens,
                                       const TContexto &contextoItens) {
    const TModelo t = Le(modelo);
    auto rel = std::make_unique<report::TReport>();
    rel->Page.PaperSize = report::TPaperSize::Custom;
    rel->Page.LeftMargin = rel->Page.RightMargin = rel->Page.TopMargin = rel->Page.BottomMargin = 0;
    rel->Page.CustomSize = QSizeF(180, 180);
    rel->PrintIfEmpty = true;
    rel->ShowProgress = false;
    if (t.pagina.isValid()) rel->Page.CustomSize = t.pagina;
    const double limite = t.limite > 0 ? t.limite : rel->Page.CustomSize.height();
    // From 100 to 180 with rows of 5 this gives 16. The small addition keeps a quotient such as
    // 2.9999999999999996 from being cut to 2. At least one row per sheet is needed for the loop
    // below to move the cursor and end.
    const qint64 porFolha = t.banda < 0 ? 0 : std::max<qint64>(1, qint64((limite - t.topo) / t.altura + 1e-6));
    if (itens) itens->First();
    QList<report::TRBand *> folhas;
    // The first sheet is made even without item rows; without a band or item source it is the only
    // one.
    do {
        report::TRBand *folha = folhas.isEmpty()
                                    ? rel->AddBand(report::TBandType::rbDetail, QStringLiteral("Pagina"))
                                    : folhas.last()->CreateChildBand(QStringLiteral("Pagina%1").arg(folhas.size() + 1));
        folhas << folha;
        TMontagem m(*rel, *folha);
        // Runs one past the last header line, since the band may stand after all of them.
        for (int k = 0; k <= t.cabecalho.size(); ++k) {
            if (k == t.banda && itens) {
                double deslocamento = t.topo;
                // With a top of 100 and a height of 5 the copies start at 100, 105, 110. The
                // cursor stays on the first row that did not fit, where the next sheet goes on.
                for (qint64 n = 0; n < porFolha && !itens->Eof(); ++n, itens->Next(), deslocamento += t.altura)
                    for (const auto &l : t.itens) m.Linha(l.first, l.second, deslocamento, contextoItens);
            }
            // Filled again on each sheet, so a header line that names the item source reads the
            // row the cursor is on at that moment.
            if (k < t.cabecalho.size()) m.Linha(t.cabecalho[k].first, t.cabecalho[k].second, 0, cabecalho);
        }
    } while (t.banda >= 0 && itens && !itens->Eof());
    // Done last because a PAGINA line can still set the page size during the layout.
    for (report::TRBand *f : folhas) f->Height = rel->Page.CustomSize.height();
    return rel;
}

} // namespace

// Without named sources a {SOURCE.FIELD} stays as written, and without item rows a band in the
// template is left out.
std::unique_ptr<report::TReport> MontaRelatorio(const QString &modelo, const data::TDataSet &registro) {
    TContexto c;
    c.proprio = &registro;
    return Monta(modelo, c, nullptr, c);
}

// Both contexts know both sources and differ only in the record a bare {FIELD} reads. The values
// are stored as captions, so the datasets are not read again once the report is built.
std::unique_ptr<report::TReport> MontaRelatorio(const QString &modelo, const TFonte &registro, const TFonte &itens) {
    TContexto cabecalho;
    cabecalho.proprio = registro.dados;
    cabecalho.fontes = {registro, itens};
    TContexto linhaItem = cabecalho;
    linhaItem.proprio = itens.dados;
    return Monta(modelo, cabecalho, itens.dados, linhaItem);
}

} // namespace modelo
