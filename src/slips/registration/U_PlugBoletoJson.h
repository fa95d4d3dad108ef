// The slip JSON of the slip-registration service: which column of a titles
// dataset feeds which member of a slip and as what kind of value, the builders
// of the slips' array (with the messages made from the bank's slip remark)
// and of the batch-print request, and the string helpers around them.
//
// The JSON is built as values and written once (QJsonDocument); what a
// client's name or remark holds (quotes, backslashes, "\u" texts) stays a
// string's content. Decimals go to the service with a point and no grouping
// ("1234.50").
#pragma once

#include "platform/data/Currency.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace data {
class TDataSet;
}

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One entry of a mapping: the dataset column (empty: none feeds the member),
// the service's member name and the kind of value written.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet_(ANomeColunaDataSet), NomeColunaAPI_(ANomeColunaAPI), TipoDoCampoJSON_(ATipoDoCampoJSon) {}
    const QString &NomeColunaDataSet() const { return NomeColunaDataSet_; }
    const QString &NomeColunaAPI() const { return NomeColunaAPI_; }
    TJSONTipoCampo TipoDoCampoJSON() const { return TipoDoCampoJSON_; }
    void SetNomeColunaDataSet(const QString &v) { NomeColunaDataSet_ = v; }
    void SetNomeColunaAPI(const QString &v) { NomeColunaAPI_ = v; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { TipoDoCampoJSON_ = v; }

private:
    QString NomeColunaDataSet_, NomeColunaAPI_;
    TJSONTipoCampo TipoDoCampoJSON_;
};

using TMapeamento = QList<TDeDadosParaJSON>;

// The slip's 58 members in the service's order, and the batch-print request's
// one; both built when the library is loaded.
const TMapeamento &MapeamentoBoleto();
const TMapeamento &MapeamentoImpressao();

// One slip object per row of Titulos from its first row, in row order: the
// mapped members, then "TituloMensagem01".."08" from Observacao's
// OBSERVACAO_BOLETO (reopened for every row; none when Observacao is null)
// with the title's tags completed. Titulos is left on its last row.
QJsonArray MontarBoletos(data::TDataSet &Titulos, const TMapeamento &Mapeamento, data::TDataSet *Observacao);
// The same as JSON text (empty when Titulos is null).
QString MontarJsonBoleto(data::TDataSet *Titulos, const TMapeamento &Mapeamento, data::TDataSet *Observacao);
// The batch-print request of the current row of Titulos and the ids:
// {"TipoImpressao": n, "Boletos": [ids]} with MapeamentoImpressao.
QJsonObject MontarImpressao(data::TDataSet &Titulos, const TMapeamento &Mapeamento, const QStringList &Ids);
QString MontarJsonImpressao(data::TDataSet &Titulos, const TMapeamento &Mapeamento, const QStringList &Ids);

// The message members of a completed remark: its sentences up to each ".",
// trimmed, cut to 70 characters and folded to ASCII, at most eight, blanks
// left out; what follows the last "." is not sent.
QStringList MensagensBoleto(const QString &Observacao);

// An amount as the service takes it: two decimals after a point, no grouping.
QString TextoDecimalServico(const data::Currency &Valor);

class TFMXUtils {
public:
    // Each character's code in upper-case hexadecimal, at least two digits.
    static QString StringToHex(const QString &S);
    // The character of the four hex digits of an escape ("00E7" gives "ç");
    // empty when they are not four hex digits.
    static QString HexToString(const QString &S);
    // Every "\u" + four hex digits replaced by its character, in one pass; a
    // "\u" not followed by four hex digits ("C:\usuarios") is kept as it is.
    static QString ReplaceHexToString(const QString &S);
    // The text without its double quotes.
    static QString ReplaceCommaText(const QString &S);
    // Folded to 7-bit ASCII by best fit: accented letters lose the accent,
    // characters without a counterpart become "?".
    static QString RemoveAcento(const QString &S);
};
