/*
 * Turns a text template and the current row of a dataset into a report with a single band.
 * MontaRelatorio walks the template line by line and adds one label or shape per drawing line;
 * Preenche fills the placeholders of a text and asks Valor for the formatted field. The values go
 * into the captions while the report is built and no dataset is attached to it, so moving to
 * another row afterwards changes nothing in the result.
 */
#include "payments/ModeloRelatorio.h"

#include "payments/CalculoLinhaPagamento.h"
#include "platform/data/Data.h"

#include <QRegularExpression>

namespace modelo {
namespace {

// `achou` tells two empty results apart: an unknown field gives false, a null one true, so
// Preenche keeps the placeholder in the first case and blanks it in the second. FindField is not
// const, hence the cast; the row is only read.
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
        return pagamentos::FormataValor(f->AsCurrency());
    default:
        return f->AsString();
    }
}

// Copies the text between matches, with `de` at the end of the last one. For "NF {numero}/{serie}"
// with NUMERO 15 and no field SERIE, the matches end at 11 and 19 and the result is "NF
// 15/{serie}". Inserted values are not searched for placeholders again.
QString Preenche(const QString &texto, const data::TDataSet &r) {
    static const QRegularExpression campo(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString saida;
    qsizetype de = 0;
    for (auto it = campo.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        saida += texto.mid(de, m.capturedStart() - de);
        bool achou = false;
        const QString v = Valor(r, m.captured(1).toUpper(), achou);
        saida += achou ? v : m.captured(0);
        de = m.capturedEnd();
    }
    return saida + texto.mid(de);
}

} // namespace

std::unique_ptr<report::TReport> MontaRelatorio(const QString &modelo, const data::TDataSet &registro) {
    auto rel = std::make_unique<report::TReport>();
    rel->Page.PaperSize = report::TPaperSize::Custom;
    rel->Page.LeftMargin = rel->Page.RightMargin = rel->Page.TopMargin = rel->Page.BottomMargin = 0;
    rel->Page.CustomSize = QSizeF(180, 180);
    rel->PrintIfEmpty = true;
    rel->ShowProgress = false;
    report::TRBand *pagina = rel->AddBand(report::TBandType::rbTitle, QStringLiteral("Pagina"));
    // The two-character break comes first in the pattern so that it counts once and i + 1 stays
    // the true line number in the error message.
    const QStringList linhas = modelo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    int item = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        const qsizetype barra = linha.indexOf(QLatin1Char('|'));
        const QStringList p = (barra < 0 ? linha : linha.left(barra)).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                             Qt::SkipEmptyParts);
        auto numero = [&](int k) {
            bool ok = false;
            const double v = p.value(k).toDouble(&ok);
            if (!ok)
                throw data::Exception(QStringLiteral("Modelo de relatório: linha %1 inválida (\"%2\").").arg(i + 1).arg(linha));
            return v;
        };
        const QString tipo = p.value(0).toUpper();
        if (tipo == QLatin1String("PAGINA")) {
            rel->Page.CustomSize = QSizeF(numero(1), numero(2));
        } else if (tipo == QLatin1String("TEXTO") && barra >= 0) {
            auto *l = pagina->Add<report::TRLabel>(QStringLiteral("Texto%1").arg(++item));
            l->Left = numero(1);
            l->Top = numero(2);
            l->Width = numero(3);
            l->Height = numero(4);
            l->Font.Size = numero(5);
            l->AutoSize = false;
            l->WordWrap = true;
            // Flags follow the type and five numbers. E matches no branch and leaves the default
            // alignment; of C and D the last one wins.
            for (int k = 6; k < p.size(); ++k) {
                const QString f = p[k].toUpper();
                if (f == QLatin1String("N")) l->Font.Bold = true;
                else if (f == QLatin1String("C")) l->Alignment = report::TAlignment::taCenter;
                else if (f == QLatin1String("D")) l->Alignment = report::TAlignment::taRightJustify;
            }
            l->Caption = Preenche(linha.mid(barra + 1).trimmed(), registro);
        } else if (tipo == QLatin1String("LINHA")) {
            auto *s = pagina->Add<report::TRShape>(QStringLiteral("Linha%1").arg(++item));
            s->Shape = report::TShapeType::qrsHorLine;
            s->Left = numero(1);
            s->Top = numero(2);
            s->Width = numero(3);
            s->Height = 0.5;
        } else if (tipo == QLatin1String("CAIXA")) {
            auto *s = pagina->Add<report::TRShape>(QStringLiteral("Caixa%1").arg(++item));
            s->Shape = report::TShapeType::qrsRectangle;
            s->Left = numero(1);
            s->Top = numero(2);
            s->Width = numero(3);
            s->Height = numero(4);
        } else {
            throw data::Exception(QStringLiteral("Modelo de relatório: linha %1 inválida (\"%2\").").arg(i + 1).arg(linha));
        }
    }
    // Set after the loop because a PAGINA line may stand anywhere and the last one wins; without
    // one, 180 by 180 remains.
    pagina->Height = rel->Page.CustomSize.height();
    return rel;
}

} // namespace modelo
