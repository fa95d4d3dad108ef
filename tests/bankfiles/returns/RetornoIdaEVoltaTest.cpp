// A generic CNAB 240 remittance written by the remittance records, turned
// into the bank's return (outcome dates and occurrence codes filled in), comes
// back item by item through its "D"/"T" reference.
#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace remessa;
using namespace remessa::cnab240;
using namespace retorno;
using namespace rettest;

namespace {

// Batch() is the single source of truth here: Remessa() writes its lots as CNAB 240 records,
// Retorno() turns those records into an answer using each item's code, and the test fills a Lote
// with the same items for the reader to look up. The test first runs the unanswered remittance,
// then the answer, and walks Batch() again to compare rows in the order the items were written. A
// new item therefore needs only a new entry in Batch(), provided its sequencial is unique.
const QDate DataPagamento(2026, 1, 15);

// sequencial is the only key that travels in the file. titulo and modalidade are not among the
// fields ItemCampos writes, so a row can show them only through the lookup; they stay 0 for a
// transfer, which has neither.
struct ItemLote {
    const char *tipo;        // 'D' title item, 'T' transfer between own accounts
    qlonglong sequencial;    // SEQUENCIAL_ITEM_PAGAMENTO
    qlonglong titulo, modalidade;
    double valor;
    const char *codigo;      // what the bank answers for it
};

// One lot per payment modality. The modality goes to the lot header and not to the items, and the
// test expects it back in each row's FORMA_PAGAMENTO.
struct LoteRemessa {
    const char *modalidade;
    std::vector<ItemLote> itens;
};

// The first lot mixes "D" and "T" so that both kinds of lookup happen within one lot. The codes
// cover a paid item ("00"), a refused one ("AG") and a scheduled one ("BD").
const std::vector<LoteRemessa> &Batch() {
    static const std::vector<LoteRemessa> b = {
        {"01", {{"D", 3001, 9001, 8001, 150.00, "00"},
                {"D", 3002, 9002, 8002, 75.10, "AG"},
                {"T", 3003, 0, 0, 5000.00, "00"}}},
        {"31", {{"D", 3004, 9004, 8004, 999.90, "BD"}}},
        {"11", {{"D", 3005, 9005, 8005, 123.45, "00"}}},
        {"16", {{"D", 3006, 9006, 8006, 1000.00, "00"}}},
    };
    return b;
}

// Every item gets the same full set of fields, whatever its lot's modality, so one function serves
// credits, slips and taxes alike. Only the type, number, amounts and payee name vary from item to
// item.
CamposMapa ItemCampos(const ItemLote &i) {
    return CamposMapa({{"TIPO", i.tipo},
                       {"SEQUENCIAL_ITEM_PAGAMENTO", i.sequencial},
                       {"VALOR_BRUTO", i.valor},
                       {"RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("Favorecido %1").arg(i.sequencial)},
                       {"CODIGO_BANCO_FORNECEDOR", "237"},
                       {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                       {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                       {"CONTA_CORRENTE", "55555"},
                       {"DIGITO_CONTA_CORRENTE", "1"},
                       {"CODIGO_COMPENSACAO", "018"},
                       {"DATA_VENCIMENTO_ORIGINAL", DataPagamento},
                       {"DATA_VENCIMENTO_SEM_FORMATO", DataPagamento},
                       {"VALOR_DOCUMENTO", i.valor},
                       {"FATOR_VENCIMENTO", "1234"},
                       {"DIGITO_CODIGO_BARRA", "1"},
                       {"CAMPO_LIVRE", "1234567890123456789012345"},
                       {"CODIGO_BARRA_BOLETO", "83600000001234500001234567890123456789012345"},
                       {"CODIGO_RECEITA_TRIBUTO", "5952"},
                       {"TIPO_CONTRIBUINTE", "1"},
                       {"ID_CONTRIBUINTE", "12457836000107"},
                       {"EXERCICIO", "122025"}});
}

// The remittance file as the generic member writes it.
QStringList Remessa() {
    CamposMapa parametro({{"CODIGO_BANCO", 104}, {"BANCO", "Caixa"}, {"CODIGO_AGENCIA", "1234"},
                          {"NUMERO_CONTA", "98765"}, {"DIGITO_CONTA", "4"},
                          {"CODIGO_CONVENIO_PAGAMENTO", "123456"}, {"TIPO_INSCRICAO_EMPRESA", "02"},
                          {"CNPJ_EMPRESA", "12457836000107"}, {"RAZAO_SOCIAL_EMPRESA", "Frigorífico Modelo"},
                          {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "87"}, {"DENSIDADE_GRAVACAO_PAGFOR", "1600"}});
    CamposMapa pagamento({{"SEQUENCIAL_PAGAMENTO", 55}, {"DATA_PAGAMENTO", DataPagamento},
                          {"NUMERO_PAGAMENTO", 321}, {"CODIGO_BANCO", 104}, {"LEIAUTE_PAGFOR", "CNAB 240"}});
    // Contexto keeps pointers to parametro and pagamento, so both must outlive the calls that use
    // ctx. The fixed agora keeps the records independent of the day the test runs.
    Contexto ctx;
    ctx.membro = Membro::Generico;
    ctx.parametro = &parametro;
    ctx.pagamento = &pagamento;
    ctx.agora = QDateTime(QDate(2026, 1, 14), QTime(10, 0));

    QStringList f;
    f << HeaderArquivo(ctx);
    int numero = 0;
    for (const LoteRemessa &l : Batch()) {
        CamposMapa lote({{"NUMERO_LOTE", ++numero}, {"MODALIDADE_PAGAMENTO", l.modalidade},
                         {"FINALIDADE_DOC", 20}, {"QTDE_LOTES", int(Batch().size())}});
        f << HeaderLote(ctx, lote);
        int seq = 1;
        double soma = 0;
        // Starts at 1 for the lot header just written. RegistrosDoItem may give several segments
        // per item, so the count grows by r.size(), and the trailer adds 1 for itself: a lot whose
        // items gave 5 segments would declare 7 records.
        int registros = 1;
        for (const ItemLote &i : l.itens) {
            const CamposMapa item = ItemCampos(i);
            const ValoresItem v = CalculaValoresItem(ctx.membro, item, DataPagamento, QDate(2026, 1, 14));
            const QStringList r = RegistrosDoItem(ctx, lote, item, seq, v);
            f << r;
            registros += r.size();
            // The lot total sums the gross amount CalculaValoresItem worked out, the same v handed
            // to the item's records, rather than i.valor directly.
            soma += v.bruto;
            ++seq;
        }
        f << TrailerLote(ctx, lote, registros + 1, soma);
    }
    // The argument is computed before the trailer is appended, so the + 1 makes the file's record
    // count include the trailer itself.
    f << TrailerArquivo(ctx, int(Batch().size()), f.size() + 1);
    return f;
}

QStringList Retorno(const QStringList &remessa, const QDate &efetivado) {
    std::map<qlonglong, QString> codigos;
    for (const LoteRemessa &l : Batch())
        for (const ItemLote &i : l.itens)
            codigos[i.sequencial] = i.codigo;
    // RespostaDoBanco is called with its default layout, LayoutBrasil, while the test reads with
    // LayoutCnab240Generico; the round trip relies on both placing these items' fields alike. A
    // number missing from codigos would yield an empty code, since operator[] inserts one.
    return RespostaDoBanco(remessa, efetivado, [&](qlonglong item) { return codigos[item]; });
}

} // namespace

TEST(RetornoIdaEVolta, GenericRemittanceComesBackItemByItem) {
    const QStringList remessa = Remessa();
    // Readers and the answer builder cut fields by position, so a record of another length would
    // make later mismatches hard to trace; the test stops here instead.
    for (const QString &l : remessa)
        ASSERT_EQ(l.size(), 240) << l.toStdString();

    Lote lote;
    for (const LoteRemessa &l : Batch())
        for (const ItemLote &i : l.itens) {
            if (QString(i.tipo) == "T")
                lote.transferencias.insert(i.sequencial);
            else
                lote.itens[i.sequencial] = {i.titulo, i.modalidade};
        }

    // the remittance itself is refused: it confirms no payment
    {
        // The locator records each search in the Lote it came from and holds a pointer to it.
        // Working on a copy keeps this run out of lote.buscas, which is counted below.
        Lote l2 = lote;
        LeitorCnab240 leitor(LayoutCnab240Generico());
        const ResultadoRetorno r = Processa(remessa, leitor, l2.Localizador());
        EXPECT_EQ(r.fim, ResultadoRetorno::Recusado);
        EXPECT_TRUE(r.linhas.empty());
    }

    const QStringList retorno = Retorno(remessa, QDate(2026, 1, 15));
    LeitorCnab240 leitor(LayoutCnab240Generico());
    const ResultadoRetorno r = Processa(retorno, leitor, lote.Localizador());
    // ConfereConcluida asserts inside its own function, which by itself would only leave that
    // function; the wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
    EXPECT_TRUE(r.bProcessa);

    // one lookup and one row per item: segments B and J-52 are not items
    int itens = 0;
    for (const LoteRemessa &l : Batch())
        itens += int(l.itens.size());
    EXPECT_EQ(lote.buscas.size(), itens);
    // Fatal because the loop below indexes r.linhas once per item, six times with this batch.
    ASSERT_EQ(int(r.linhas.size()), itens);

    size_t k = 0;
    for (const LoteRemessa &l : Batch())
        for (const ItemLote &i : l.itens) {
            // k is advanced here, so from this line on it equals the 1-based ID expected of the
            // row.
            const LinhaRetorno &row = r.linhas[k++];
            SCOPED_TRACE(i.sequencial);
            const bool transf = QString(i.tipo) == "T";
            EXPECT_EQ(row.ID, int(k));
            EXPECT_EQ(row.TIPO, QString(i.tipo));
            EXPECT_EQ(row.NUMERO_PAGAMENTO, QString::number(i.sequencial));
            // A transfer has no title, so its own item number stands in: item 3003 shows 3003,
            // while item 3001 shows title 9001.
            EXPECT_EQ(row.NUMERO_TITULO, QString::number(transf ? i.sequencial : i.titulo));
            if (transf)
                EXPECT_FALSE(row.ID_TITULO_PAGAR_MODALIDADE.isValid());
            else
                EXPECT_EQ(row.ID_TITULO_PAGAR_MODALIDADE.toLongLong(), i.modalidade);
            EXPECT_EQ(row.FORMA_PAGAMENTO.toInt(), QString(l.modalidade).toInt());
            EXPECT_EQ(row.VALOR_PAGAMENTO.value<data::Currency>(), data::Currency::FromDouble(i.valor));
            EXPECT_EQ(row.IR1, QString(i.codigo));
            // "BD" counts as OK but also sets AGENDAMENTO, so item 3004 is OK with 1 and item 3001
            // OK with 0. Item 3002, with "AG", is REJEITADO and its payment date stays null.
            const bool ok = QString(i.codigo) == "00" || QString(i.codigo) == "BD";
            EXPECT_EQ(row.SITUACAO, ok ? "OK" : "REJEITADO");
            EXPECT_EQ(row.DATA_PAGAMENTO, ok ? QDate(2026, 1, 15) : QDate());
            EXPECT_EQ(row.AGENDAMENTO.toInt(), QString(i.codigo) == "BD" ? 1 : 0);
            EXPECT_EQ(row.CODIGO_BANCO.toInt(), 104);
        }
}
