// The locks of the title record by state, origin, right, approval and the
// title's history: each case gives the state of the controls it decides.
#include "receivables/titles/RegrasTituloReceber.h"

#include <gtest/gtest.h>

using namespace receber;

namespace {

// Checks TravasTitulo, which turns the situation of a title into a lock for each control it
// decides. Every case starts from a default title of origin D, changes just what it is about, and
// lists the controls and locks it expects; one loop then runs them all. The three short names keep
// the table readable: E editable, R read-only, D disabled.
constexpr Trava E = Trava::Editavel, R = Trava::SomenteLeitura, D = Trava::Desabilitado;

TEST(TravasTitulo, ByStateOriginRightAndHistory) {
    struct Caso {
        const char *nome;
        SituacaoTitulo s;
        // Not the whole map: a control returned but not listed here goes unnoticed.
        std::vector<std::pair<const char *, Trava>> esperado;
        // Controls the result must not hold at all, which is not the same as holding them as
        // editable.
        std::vector<const char *> ausentes = {};
    };
    auto com = [](auto f) {
        SituacaoTitulo s;
        // Set before f runs, so that a case can put another origin over it.
        s.origem = QStringLiteral("D");
        f(s);
        return s;
    };
    const Caso casos[] = {
        {"inclusão", com([](SituacaoTitulo &s) { s.inserindo = true; }),
         {{"cliente", E}, {"valor", E}, {"indice", E}, {"datas", E}, {"empresa", E}, {"local", E}}},
        {"inclusão de ressarcimento", com([](SituacaoTitulo &s) {
             s.inserindo = true;
             s.adiantamentoDetalhe = true;
         }),
         {{"cliente", R}, {"valor", E}}},
        {"faturamento", com([](SituacaoTitulo &s) { s.origem = "F"; }),
         {{"numero", R}, {"cliente", R}, {"valor", R}, {"datas", R}, {"banco", E}, {"indice", D}, {"empresa", E}},
         {"mora"}},
        {"mensalidade com replicação", com([](SituacaoTitulo &s) {
             s.origem = "M";
             s.replicacaoDados = true;
         }),
         {{"empresa", R}, {"valor", R}}},
        {"faturamento sem espécie de cobrança", com([](SituacaoTitulo &s) {
             s.origem = "F";
             s.especieCobrancaZero = true;
         }),
         {{"mora", R}, {"especie_cobranca", R}, {"cliente", R}}},
        {"faturamento integrado", com([](SituacaoTitulo &s) {
             s.origem = "F";
             s.especieCobrancaZero = true;
             // Opens mora, especie_cobranca and cliente, which the case before has read-only with
             // the same zero kind; the amount stays locked.
             s.faturamentoIntegrado = true;
         }),
         {{"mora", E}, {"especie_cobranca", E}, {"cliente", E}, {"agente", E}, {"valor", R}}},
        {"previsão", com([](SituacaoTitulo &s) { s.origem = "P"; }),
         {{"cliente", R}, {"valor", E}, {"numero", E}, {"datas", E}}},
        {"contrato com o direito", com([](SituacaoTitulo &s) {
             s.origem = "T";
             // For origin T this right decides: without it, in the next case, client, amount and
             // dates turn read-only.
             s.direitoAlterar = true;
         }),
         {{"cliente", E}, {"valor", E}, {"datas", E}}},
        {"contrato sem o direito", com([](SituacaoTitulo &s) { s.origem = "T"; }),
         {{"cliente", R}, {"valor", R}, {"datas", R}, {"mora", R}, {"especie_cobranca", R}}},
        {"consulta", com([](SituacaoTitulo &s) {
             s.consulta = true;
             // Would disable client and place otherwise, as in the next case; a consultation
             // returns no lock for them even so.
             s.romaneio = true;
         }),
         {},
         {"cliente", "valor", "origem", "local"}},
        {"romaneio", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.romaneio = true;
         }),
         {{"cliente", D}, {"local", D}, {"empresa", D}, {"origem", D}, {"valor", E}}},
        {"histórico de recebimento", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             // A receipt in the history blocks changing the index, not the amount.
             s.historicoRecebimento = true;
         }),
         {{"indice", D}, {"valor", E}}},
        {"instruções T e L", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.instrucaoDesconto = true;
             s.instrucaoLocal = true;
         }),
         {{"desconto", D}, {"local", D}}},
        {"manual pendente", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.manual = true;
             s.situacaoAprovacao = "P";
         }),
         {{"valor", E}, {"cliente", E}}},
        {"manual aguardando", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.manual = true;
             // Of the four approval states tried, P leaves the amount editable, while N, A and R
             // make it read-only.
             s.situacaoAprovacao = "N";
         }),
         {{"valor", R}, {"cliente", R}, {"indice", D}, {"banco", E}}},
        {"manual aprovado", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.manual = true;
             s.situacaoAprovacao = "A";
         }),
         {{"valor", R}, {"numero", R}}},
        {"manual reprovado", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.manual = true;
             s.situacaoAprovacao = "R";
         }),
         {{"valor", R}}},
        {"parâmetros de cobrança", com([](SituacaoTitulo &s) {
             s.direitoAlterar = true;
             s.consultaParametrosCobranca = true;
         }),
         {{"valor", D}, {"local", D}, {"banco", D}, {"multa", D}}},
    };
    for (const Caso &c : casos) {
        const QMap<QString, Trava> t = TravasTitulo(c.s);
        for (const auto &[controle, estado] : c.esperado) {
            // Checked first because QMap::value gives a default Trava for a missing key, which
            // could pass for the expected one.
            ASSERT_TRUE(t.contains(QString::fromLatin1(controle))) << c.nome << " " << controle;
            EXPECT_EQ(t.value(QString::fromLatin1(controle)), estado) << c.nome << " " << controle;
        }
        for (const char *a : c.ausentes)
            EXPECT_FALSE(t.contains(QString::fromLatin1(a))) << c.nome << " " << a;
    }
}

} // namespace
