/*
 * Turns a column name into a caption and tells whether a screen text has the shape of a raw column
 * name. The first takes the name word by word through two tables built on first use:
 * abbreviations, then accented Portuguese words. The second is one pattern match and uses neither
 * table, so a new word changes captions only.
 */
#include "platform/ui/Legenda.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace ui {

namespace {
// Words of the module's column names written as captions write them.
const QHash<QString, QString> &palavras() {
    // The keys are lower case without accents, since LegendaCampo lowers a word before looking it
    // up; a key in any other form would not be found.
    static const QHash<QString, QString> m = {
        {"numero", "Número"},       {"codigo", "Código"},         {"descricao", "Descrição"},
        {"emissao", "Emissão"},     {"razao", "Razão"},           {"especie", "Espécie"},
        {"observacao", "Observação"}, {"instrucao", "Instrução"}, {"situacao", "Situação"},
        {"aliquota", "Alíquota"},   {"unitario", "Unitário"},     {"referencia", "Referência"},
        {"historico", "Histórico"}, {"endereco", "Endereço"},     {"aprovacao", "Aprovação"},
        {"inscricao", "Inscrição"}, {"operacao", "Operação"},     {"cotacao", "Cotação"},
        {"liquido", "Líquido"},     {"titulo", "Título"},         {"usuario", "Usuário"},
        {"responsavel", "Responsável"}, {"agencia", "Agência"},   {"indice", "Índice"},
        {"credito", "Crédito"},     {"debito", "Débito"},         {"periodo", "Período"},
        {"calculo", "Cálculo"},     {"percentual", "Percentual"}, {"contabil", "Contábil"},
        {"cobranca", "Cobrança"},   {"bancario", "Bancário"},     {"transacao", "Transação"},
        {"devolucao", "Devolução"}, {"comissao", "Comissão"},     {"mes", "Mês"},
        {"municipio", "Município"}, {"pais", "País"},             {"diaria", "Diária"},
        {"de", "de"},               {"do", "do"},                 {"da", "da"},
        {"e", "e"},
    };
    return m;
}
const QStringList &siglas() {
    static const QStringList l = {"CPF", "CNPJ", "CGC", "CEP", "UF", "ICMS", "IPI", "PIS", "COFINS", "ISS",
                                  "CFOP", "NCM", "CST", "NF", "NFE", "CTE", "IE", "RG", "ID", "IR", "ST",
                                  "IBGE", "DDD", "URL", "XML", "PDF", "CSOSN", "FCP", "DIFAL", "IOF"};
    return l;
}
} // namespace

// Empty parts are skipped, so doubled or outer underscores leave no extra spaces. NUMERO_NF gives
// "Número NF". A joining word keeps its small letter except in first place, where it is
// capitalised.
QString LegendaCampo(const QString &fieldName) {
    QStringList out;
    for (const QString &w : fieldName.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        const QString lower = w.toLower();
        // Abbreviations are tried first and stay in capitals; a word in neither table only gets a
        // capital first letter.
        if (siglas().contains(w.toUpper())) out << w.toUpper();
        else if (auto it = palavras().find(lower); it != palavras().end()) out << (out.isEmpty() ? it.value().left(1).toUpper() + it.value().mid(1) : it.value());
        else out << lower.left(1).toUpper() + lower.mid(1);
    }
    return out.join(QLatin1Char(' '));
}

bool PareceNomeDeCampo(const QString &text) {
    // Two words or more joined by underscores, with no space: NUMERO_TITULO,
    // Numero_Titulo, nome_fantasia; or one lower-case word of a column
    // ("nome") on its own.
    static const QRegularExpression juntas(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$"));
    // Outer blanks are trimmed before the match; a leading digit, an inner space or a trailing
    // underscore makes it fail.
    return juntas.match(text.trimmed()).hasMatch();
}

} // namespace ui
