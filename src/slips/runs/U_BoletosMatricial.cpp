/*
 * Prints slips by walking a table of fields once per dataset row, then stores the numbers used.
 * Each form is a Variante holding page setup and Campo entries, whose content functions read the
 * current row through a Linha. ImprimeBoletos drives the whole run: it applies the setup, places
 * the fields page by page, collects pairs of title and number, asks for the printer setup and only
 * after closing the report hands the pairs to GravaNumeros. The exported functions differ just in
 * the variant they pass, so a change to ImprimeBoletos affects every form.
 */
#include "slips/runs/U_BoletosMatricial.h"

#include "frame/K40213_QV52704.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Transacao.h"
#include "slips/gbBoleto.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------- row access

// The current row of the titles' dataset as the forms print it: dates as
// day/month/year, amounts in the number format ("#,##0.00") or the currency
// format ("R$ #,##0.00").
class Linha {
public:
    Linha(data::TDataSet &ds, qint64 numero) : ds_(ds), numero_(numero) {}
    // A null column gives empty text, which Imprime skips, so the place on the form stays blank.
    // Dates are recognised by the type of the value, not by the column name, and lose their time
    // of day.
    QString S(const char *coluna) const {
        const data::TField &f = ds_.FieldByName(QString::fromLatin1(coluna));
        if (f.IsNull()) return {};
        const QVariant v = f.Value();
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return f.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        return f.AsString();
    }
    data::Currency Valor(const char *coluna) const {
        return ds_.FieldByName(QString::fromLatin1(coluna)).AsCurrency();
    }
    // A number as plain text ("0.0125"), whole.
    QString Texto(const char *coluna) const {
        const data::TField &f = ds_.FieldByName(QString::fromLatin1(coluna));
        QString plano;
        // Null or unreadable text becomes "0", so a product made with it is zero and not an error.
        if (f.IsNull() || !data::ParseNumberText(f.AsString(), plano)) return QStringLiteral("0");
        return plano;
    }
    QString Numero(const char *coluna) const { return gbFormatarValor(Valor(coluna)); }
    QString Moeda(const data::Currency &v) const { return QStringLiteral("R$ ") + gbFormatarValor(v); }
    QString Moeda(const char *coluna) const { return Moeda(Valor(coluna)); }
    // The slip number, in the number format without decimals.
    QString NumeroBoleto() const { return data::FormatFloat(QStringLiteral("#,##0"), double(numero_)); }
    qint64 Titulo() const { return ds_.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt(); }
    // The invoice remark: "Nota Fiscal: " and the title's OBSERVACAO2 values
    // joined by "/", when the cooperative setting is above 0 and the title
    // has remarks; empty otherwise.
    QString NotaFiscal() const;

private:
    // A reference and not a copy: a Linha reads whatever row the dataset stands on, so it must be
    // used before Next() moves on.
    data::TDataSet &ds_;
    qint64 numero_;
};

QString Linha::NotaFiscal() const {
    // A setting that is missing or not a number converts to 0 and ends here, before any query is
    // run.
    if (LeConfiguracao(QStringLiteral("codigo_cooperativa")).toLongLong() <= 0) return {};
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT observacao2 FROM vorna_fin.titulo_receber_observacao "
                                "WHERE sequencial_titulo_receber = :TITULO ORDER BY id_titulo_receber_observacao"));
    q.ParamByName(QStringLiteral("TITULO")).SetValue(Titulo());
    q.Open();
    QStringList valores;
    for (q.First(); !q.Eof(); q.Next()) valores << q.Fields(0)->AsString();
    // Remarks "101" and "102" give "Nota Fiscal: 101/102", in the order of their ids.
    return valores.isEmpty() ? QString() : QStringLiteral("Nota Fiscal: ") + valores.join(QLatin1Char('/'));
}

// ---------------------------------------------------------------- variants

// A field of a form: its line, its column (or, when Direita, the column its
// text ends at), its style and its content.
struct Campo {
    // Positions are those of the pre-printed paper, so changing one moves the text off its box.
    // With direita set, coluna is the column of the last character, which keeps amounts of
    // different lengths aligned on the right.
    int linha, coluna;
    bool direita;
    std::vector<TEstiloFonte> estilos;
    std::function<QString(const Linha &)> conteudo;
};

// The variants fill this by position, so the order of the members matters. An unset optional
// leaves the value the host's component already has.
struct Variante {
    std::optional<int> linhas, colunas; // unset: the component's own
    std::optional<TLinhasPorPolegada> lpp;
    bool passo12 = false;
    std::vector<Campo> campos;
};

using L = const Linha &;
// An empty list selects the plain print call in Imprime. Imprime passes on at most two styles, so
// a third one added here would have no effect.
const std::vector<TEstiloFonte> kNormal{}, kNegrito12{negrito, comp12}, k12{comp12}, k17{comp17}, k20{comp20};

auto Col(const char *c) {
    // Only the pointer is captured and the variants live until the program ends, so the name must
    // be a string literal or last as long.
    return [c](L r) { return r.S(c); };
}
auto Fixo(const char *texto) {
    return [t = QString::fromUtf8(texto)](L) { return t; };
}
auto Junta(std::initializer_list<const char *> colunas, const char *sep = " - ") {
    // Copied because the array behind an initializer_list ends with the calling expression, while
    // the returned function is called much later. The names themselves must still be literals.
    std::vector<const char *> cs(colunas);
    return [cs, s = QString::fromUtf8(sep)](L r) {
        QStringList partes;
        // A null column adds an empty part and keeps its separator: with CEP null and CIDADE
        // "Santos" the line reads " - Santos".
        for (const char *c : cs) partes << r.S(c);
        return partes.join(s);
    };
}
// The remark is split over two form lines: 55 characters here and up to 111 more from Observacao2.
// One of 100 characters prints as 55 and 45. Both functions build the remark anew, so each runs
// the query for the row.
QString Observacao1(L r) { return r.NotaFiscal().left(55); }
QString Observacao2(L r) { return r.NotaFiscal().mid(55, 111); }

// Sets no page size, line spacing or pitch, so this form prints with whatever the host configured
// on the component.
const Variante &Merando() {
    static const Variante v{{}, {}, {}, false, {
        {2, 2, false, kNormal, Col("CIDADE")},
        {2, 62, false, kNormal, Col("DATA_VENCIMENTO")},
        {6, 2, false, kNormal, Col("DATA_EMISSAO")},
        {6, 14, false, kNormal, Col("NUMERO_TITULO")},
        {6, 30, false, kNormal, Fixo("DUPL.")},
        {6, 39, false, kNormal, Fixo("N")},
        {7, 71, true, kNormal, [](L r) { return r.Numero("VALOR"); }},
        {9, 36, false, kNormal,
         [](L r) {
             // MORA is a factor on the title's value and goes in as plain text, not as a Currency.
             // A value of 1000 with "0.0125" gives 12.50. The other forms that print a daily
             // charge take it ready from MORA_DIARIA.
             return r.Moeda(r.Valor("VALOR").Multiplica(r.Texto("MORA")));
         }},
        {11, 2, false, kNormal, Fixo("PROTESTAR APOS 03 DIAS DO VENCIMENTO")},
        {12, 2, false, kNormal, Fixo("NAO EFETUAR DEPOSITOS")},
        {16, 9, false, kNormal, Col("NOME_CGC_CLIENTE")},
        {17, 9, false, kNormal, Junta({"ENDERECO", "BAIRRO"})},
        {18, 9, false, kNormal, Junta({"CEP", "CIDADE"})},
    }};
    return v;
}

const Variante &BancoDoBrasil() {
    static const Variante v{24, 82, {}, true, {
        {2, 67, false, kNegrito12, Col("DATA_VENCIMENTO")},
        {5, 2, false, kNormal, Col("DATA_EMISSAO")},
        {5, 14, false, kNormal, Col("NUMERO_TITULO")},
        {5, 38, false, kNormal, Fixo("DM")},
        {5, 47, false, kNormal, Fixo("N")},
        {5, 51, false, kNormal, Col("DATA_EMISSAO")},
        {6, 80, true, kNormal, [](L r) { return r.Numero("VALOR"); }},
        {8, 2, false, kNormal, [](L r) { return r.NumeroBoleto(); }},
        {9, 2, false, kNormal, [](L r) { return QStringLiteral("Permanencia por dia: ") + r.Moeda("MORA_DIARIA"); }},
        {10, 2, false, kNormal, Fixo("Apos o vencimento pagar somente no Banco do Brasil.")},
        {11, 2, false, kNormal, [](L r) { return QStringLiteral("CNPJ cedente : ") + r.S("CNPJ"); }},
        {12, 2, false, kNormal, Fixo("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
        {15, 6, false, kNormal, Col("NOME_CGC_CLIENTE")},
        {16, 6, false, kNormal, Junta({"ENDERECO", "BAIRRO"})},
        {17, 6, false, kNormal, Junta({"CEP", "CIDADE"})},
        {17, 80, true, kNormal, Col("CODIGO_CLIENTE_REPRESENTANTE")},
    }};
    return v;
}

const Variante &Bradesco() {
    static const Variante v{24, 82, {}, true, {
        {1, 68, false, kNegrito12, Col("DATA_VENCIMENTO")},
        {2, 1, false, kNormal, Col("CIDADE")},
        {5, 1, false, kNormal, Col("DATA_EMISSAO")},
        {5, 13, false, kNormal, Col("NUMERO_TITULO")},
        {5, 43, false, kNormal, Col("DATA_EMISSAO")},
        {6, 77, true, kNormal, [](L r) { return r.Numero("VALOR"); }},
        {8, 1, false, kNormal, [](L r) { return r.Moeda("VALOR_DESCONTO"); }},
        {8, 23, false, kNormal, Col("DATA_DESCONTO")},
        {8, 35, false, kNormal, [](L r) { return r.Moeda("MORA_DIARIA"); }},
        {10, 1, false, kNormal, [](L r) { return r.NumeroBoleto(); }},
        {11, 1, false, kNormal, [](L r) { return QStringLiteral("CNPJ cedente: ") + r.S("CNPJ"); }},
        {12, 1, false, kNormal, Fixo("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
        {13, 1, false, kNormal,
         [](L r) {
             return r.Valor("VALOR_MINIMO_BOLETO") > r.Valor("VALOR")
                        ? QStringLiteral("Taxa Adicional: ") + r.Numero("TAXA_ADICIONAL")
                        : QString();
         }},
        {14, 1, false, kNormal, Col("OBSERVACAO_ESPECIE")},
        {15, 5, false, kNormal, Junta({"RAZAO_SOCIAL", "CNPJ_CLIENTE"})},
        {16, 5, false, kNormal, Junta({"ENDERECO", "BAIRRO"})},
        {17, 5, false, kNormal, Junta({"CEP", "CIDADE", "UF"})},
        {17, 77, true, kNormal, Junta({"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE"}, "/")},
    }};
    return v;
}

const Variante &Credinosp() {
    static const Variante v{32, 82, Oito, true, {
        {3, 62, false, kNegrito12, Col("DATA_VENCIMENTO")},
        {7, 1, false, kNormal, Col("DATA_EMISSAO")},
        {7, 13, false, kNormal, Col("NUMERO_TITULO")},
        {7, 44, false, k17, Col("DATA_EMISSAO")},
        {9, 69, true, kNormal, [](L r) { return r.Numero("VALOR"); }},
        {12, 1, false, k12, Fixo("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")},
        {13, 1, false, k12, Fixo("DE 5% AO MES")},
        {15, 1, false, k20, Observacao1},
        {16, 1, false, k20, Observacao2},
        {21, 3, false, k20, Junta({"RAZAO_SOCIAL", "CNPJ_CLIENTE"})},
        {22, 3, false, k20, Junta({"ENDERECO", "BAIRRO"})},
        {23, 3, false, k20, Junta({"CEP", "CIDADE", "UF"})},
    }};
    return v;
}

const Variante &Real() {
    static const Variante v{24, 82, {}, true, {
        {2, 1, false, kNormal, Col("CIDADE")},
        {2, 68, false, kNegrito12, Col("DATA_VENCIMENTO")},
        {6, 1, false, kNormal, Col("DATA_EMISSAO")},
        {6, 13, false, kNormal, Col("NUMERO_TITULO")},
        {6, 47, false, kNormal, Col("DATA_EMISSAO")},
        {7, 77, true, kNormal, [](L r) { return r.Numero("VALOR"); }},
        {9, 1, false, kNormal, Fixo("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")},
        {10, 1, false, kNormal, Fixo("AO MES")},
        {12, 1, false, k20, Observacao1},
        {13, 1, false, k20, Observacao2},
        {15, 5, false, k20, Junta({"RAZAO_SOCIAL", "CNPJ_CLIENTE"})},
        {16, 5, false, k20, Junta({"ENDERECO", "BAIRRO"})},
        {17, 5, false, k20, Junta({"CEP", "CIDADE", "UF"})},
    }};
    return v;
}

// ---------------------------------------------------------------- the algorithm

void Imprime(TRDprint &p, const Campo &c, const QString &texto) {
    if (texto.isEmpty()) return;
    // Turns an end column into a start column: 8 characters ending at column 71 start at 71 + 1 -
    // 8 = 64.
    const int coluna = c.direita ? c.coluna + 1 - int(texto.size()) : c.coluna;
    if (c.estilos.empty()) {
        p.Imp(c.linha, coluna, texto);
        return;
    }
    // The styles are passed as a braced list written out in the call, so each count needs its own
    // case. The empty list has already returned above.
    switch (c.estilos.size()) {
    case 1: p.ImpF(c.linha, coluna, texto, {c.estilos[0]}); break;
    default: p.ImpF(c.linha, coluna, texto, {c.estilos[0], c.estilos[1]}); break;
    }
}

// The slip numbers and the printed mark, all or none.
void GravaNumeros(const std::vector<std::pair<qint64, qint64>> &numeros) {
    // One failing update undoes them all, so a batch never ends up with only part of its titles
    // marked.
    GravaTudoOuNada(QStringLiteral("erp_boletos_matricial"), [&numeros](data::TDatabase &db) {
        // The number is stored as plain digits, without the grouping that NumeroBoleto uses on
        // paper.
        for (const auto &[titulo, numero] : numeros)
            db.Execute(QStringLiteral("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = $1, situacao = 'I' "
                                      "WHERE sequencial_titulo_receber = $2"),
                       {QString::number(numero), titulo});
    });
}

// Opens the dataset if needed but does not close it, and leaves it past its last row. An empty one
// returns before the printer is touched.
void ImprimeBoletos(const Variante &v, data::TDataSet &Titulos, TRDprint &Impressora) {
    if (!Titulos.Active()) Titulos.Open();
    if (Titulos.IsEmpty()) return;
    // Read before First(), so it comes from the row the dataset stands on at the call. Later rows
    // do not consult the column: the number is counted up from here, and three titles starting at
    // 500 get 500, 501 and 502.
    qint64 numero = Titulos.FieldByName(QStringLiteral("NUMERO_PRIMEIRO_BOLETO")).AsLargeInt();
    Titulos.First();
    // The page setup is applied before Abrir, so the report is opened with it.
    if (v.passo12) Impressora.FonteTamanhoPadrao = S12cpp;
    if (v.colunas) Impressora.TamanhoQteColunas = *v.colunas;
    if (v.linhas) Impressora.TamanhoQteLinhas = *v.linhas;
    if (v.lpp) Impressora.TamanhoQteLPP = *v.lpp;
    Impressora.Abrir();
    std::vector<std::pair<qint64, qint64>> numeros;
    while (!Titulos.Eof()) {
        // Built anew for each row because it carries that row's number. The fields and the title
        // key are both read before Next(), so the stored pair matches the printed page.
        const Linha r(Titulos, numero);
        for (const Campo &c : v.campos) Imprime(Impressora, c, c.conteudo(r));
        numeros.push_back({r.Titulo(), numero});
        Titulos.Next();
        // A new page is asked for only when another row follows, which avoids a blank sheet at the
        // end.
        if (!Titulos.Eof()) Impressora.Novapagina();
        ++numero;
    }
    // By now the pages are laid out but nothing is stored. Declining the setup drops them and
    // returns, so the titles keep their former number and status and the same numbers can be used
    // again.
    if (!Impressora.Setup()) {
        Impressora.Descarta();
        return;
    }
    // Closing comes before storing: if it throws, no title is marked as printed.
    Impressora.Fechar();
    GravaNumeros(numeros);
}

} // namespace

void GravaTudoOuNada(const QString &Savepoint, const std::function<void(data::TDatabase &)> &Corpo) {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    // Raised before Corpo runs, so nothing has been written when the host's database is not
    // registered under this name.
    if (!db) throw data::EDatabaseError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
    data::EmTransacaoOuSavepoint(db, Savepoint, [&] { Corpo(*db); });
}

void ImpressaoBoletoMerando(data::TDataSet &Titulos, TRDprint &Impressora) {
    ImprimeBoletos(Merando(), Titulos, Impressora);
}

void ImprimeBoletosNotaSaidaBancoDoBrasil(data::TDataSet &Titulos, TRDprint &Impressora) {
    ImprimeBoletos(BancoDoBrasil(), Titulos, Impressora);
}

void ImprimeBoletosNotaSaidaBradesco(data::TDataSet &Titulos, TRDprint &Impressora) {
    ImprimeBoletos(Bradesco(), Titulos, Impressora);
}

void ImprimeBoletosNotaSaidaCredinosp(data::TDataSet &Titulos, TRDprint &Impressora) {
    ImprimeBoletos(Credinosp(), Titulos, Impressora);
}

void ImprimeBoletosNotaSaidaReal(data::TDataSet &Titulos, TRDprint &Impressora) {
    ImprimeBoletos(Real(), Titulos, Impressora);
}

// The host finds these functions by name, so extern "C" keeps the names unmangled and the
// visibility attribute exports them even when the library hides symbols by default. Both arguments
// are pointers to the host's own references, dereferenced only inside the wrapped call, and #nome
// passes the export's name as text.
#define EXPORTA_BOLETOS(nome, rotina)                                                                        \
    extern "C" __attribute__((visibility("default"))) void nome(data::TDataSet **Titulos, TRDprint **Impressora) { \
        frame::ExecutaExportacao(#nome, [Titulos, Impressora] { rotina(**Titulos, **Impressora); });         \
    }

// The first name is the symbol the host looks up and must match the declaration in the header; the
// second can be renamed freely within the library.
EXPORTA_BOLETOS(ex_impressao_boleto_merando, ImpressaoBoletoMerando)
EXPORTA_BOLETOS(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
EXPORTA_BOLETOS(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
EXPORTA_BOLETOS(ex_imprime_boletos_nota_saida_credinosp, ImprimeBoletosNotaSaidaCredinosp)
EXPORTA_BOLETOS(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)
