// What a choice of form of launch writes on the fixed-list tabs, and the
// sheets and defaults of the banks whose forms come from the database.
#include "payables/modality/FormasBanco.h"

#include <gtest/gtest.h>

using namespace modalidade;

namespace {

// The unnamed namespace keeps this helper local to the file, so another test file can define the
// same name without a clash at link time.
QString U(const char *t) { return QString::fromUtf8(t); }

// The state has no default here, since nearly every expectation depends on it. The extra fields
// are set after the form code and land in the line, not in the title; what comes from the supplier
// reaches the functions through ContextoEscolha. Many tests pass an empty code because the choice
// is given as a list position.
EntradaForma Linha(qint64 banco, const char *codigo, Estado estado,
                   std::initializer_list<std::pair<const char *, QVariant>> mais = {}) {
    EntradaForma e;
    e.banco = banco;
    e.estado = estado;
    e.linha["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(codigo);
    for (const auto &[k, v] : mais) e.linha[QString::fromLatin1(k)] = v;
    return e;
}
// Tells a field written as null from a field left alone. value() returns null in both cases, so
// the key must also be present.
bool Limpo(const QVariantMap &v, const char *campo) {
    return v.contains(QString::fromLatin1(campo)) && v.value(QString::fromLatin1(campo)).isNull();
}

// A choice is made by position and the code comes back in the result: the line starts with an
// empty form and r.codigo is "18". Positions are looked up by code, with an empty text, so the
// test does not depend on where an item stands in the list.
TEST(EscolheForma, RealTributesPayeeAndFgts) {
    const int darfSimples = PosicaoNaLista(Aba::Real, {}, "18");
    Escolha r = EscolheFormaLancamento(Aba::Real, darfSimples, Linha(356, "", Estado::Insercao), {});
    EXPECT_EQ(r.codigo, "18");
    EXPECT_EQ(r.valores.value("CODIGO_RECEITA_TRIBUTO").toString(), "6106");
    EXPECT_EQ(r.valores.value("VALOR_RECEITA_BRUTA_ACUMULADA").toInt(), 0);
    EXPECT_TRUE(Limpo(r.valores, "RAZAO_SOCIAL_FAVORECIDO"));   // a tribute has no payee
    r = EscolheFormaLancamento(Aba::Real, darfSimples, Linha(356, "", Estado::Edicao), {});
    EXPECT_FALSE(r.valores.contains("CODIGO_RECEITA_TRIBUTO"));
    const int contas = PosicaoNaLista(Aba::Real, {}, "11");
    // For the bill form 11, FINALIDADE_DOC follows the FGTS mark on the line: 0 gives "98" and 1
    // gives "22".
    EXPECT_EQ(EscolheFormaLancamento(Aba::Real, contas, Linha(356, "", Estado::Insercao, {{"PAGAMENTO_FGTS", 0}}), {})
                  .valores.value("FINALIDADE_DOC").toString(),
              "98");
    EXPECT_EQ(EscolheFormaLancamento(Aba::Real, contas, Linha(356, "", Estado::Insercao, {{"PAGAMENTO_FGTS", 1}}), {})
                  .valores.value("FINALIDADE_DOC").toString(),
              "22");
    const int tedMesma = PosicaoNaLista(Aba::Real, {}, "43");
    EXPECT_FALSE(EscolheFormaLancamento(Aba::Real, tedMesma, Linha(356, "", Estado::Edicao), {})
                     .valores.contains("RAZAO_SOCIAL_FAVORECIDO"));
    // The first item of the list writes the paying bank itself, 356, as the payee's bank.
    EXPECT_EQ(EscolheFormaLancamento(Aba::Real, 0, Linha(356, "", Estado::Edicao), {})
                  .valores.value("CODIGO_BANCO_FORNECEDOR").toInt(),
              356);
}

// The first form pays into a Santander account. With bank 341 on the line the choice warns,
// replaces the bank by 33 and sets the clearing code to "000"; with 33 already there it has
// nothing to warn about.
TEST(EscolheForma, SantanderCreditNeedsASantanderAccount) {
    ContextoEscolha ctx;
    ctx.bancoPadraoFornecedor = "341";
    ctx.nomeBancoPadrao = U("Itaú");
    Escolha r = EscolheFormaLancamento(Aba::Santander, 0, Linha(33, "", Estado::Insercao, {{"CODIGO_BANCO_FORNECEDOR", "341"}}), ctx);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_EQ(r.avisos[0].titulo, U(".:: Somente Transferência Bancária ::."));
    EXPECT_EQ(r.valores.value("CODIGO_BANCO_FORNECEDOR").toInt(), 33);
    EXPECT_EQ(r.valores.value("CODIGO_COMPENSACAO").toString(), "000");
    EXPECT_TRUE(EscolheFormaLancamento(Aba::Santander, 0, Linha(33, "", Estado::Insercao, {{"CODIGO_BANCO_FORNECEDOR", "33"}}), ctx)
                    .avisos.isEmpty());
    // another form brings the supplier's bank back
    r = EscolheFormaLancamento(Aba::Santander, 1, Linha(33, "01", Estado::Insercao, {{"CODIGO_BANCO_FORNECEDOR", "33"}}), ctx);
    EXPECT_EQ(r.valores.value("CODIGO_BANCO_FORNECEDOR").toString(), "341");
    EXPECT_EQ(r.valores.value("BANCO_CREDITO").toString(), U("Itaú"));
    EXPECT_EQ(r.valores.value("CODIGO_COMPENSACAO").toString(), "700");
    // the title's electronic-payment observation goes only with some forms
    ctx.observacaoPagfor = "PAGAR ATE 10H";
    // The notice depends on the form chosen: 31 shows the title's observation, the item at
    // position 2 does not. It has an empty title, which tells it from the account warning above.
    r = EscolheFormaLancamento(Aba::Santander, PosicaoNaLista(Aba::Santander, {}, "31"), Linha(33, "", Estado::Edicao), ctx);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].titulo.isEmpty());
    EXPECT_TRUE(r.avisos[0].mensagem.startsWith(U("Atenção! O Título possui observação Pagamento Eletrônico")));
    EXPECT_TRUE(EscolheFormaLancamento(Aba::Santander, 2, Linha(33, "", Estado::Edicao), ctx).avisos.isEmpty());
}

// Itaú and Bradesco CNAB 240 must treat PIX alike, so one body runs for both. The tab argument
// selects the list; the line says bank 341 in both rounds.
TEST(EscolheForma, PixKeysAndTheInssCode) {
    ContextoEscolha ctx;
    ctx.chavePixFornecedor = "pix@fornecedor.com.br";
    ctx.tipoChaveFornecedor = "02";
    for (Aba aba : {Aba::Itau, Aba::BradescoCNAB240}) {
        // The same code stands at a different position in each list, so the positions are looked
        // up again for each tab.
        const int transf = PosicaoNaLista(aba, {}, "45"), qr = PosicaoNaLista(aba, {}, "47");
        // a key already typed stays; an empty one comes from the supplier
        Escolha r = EscolheFormaLancamento(aba, transf, Linha(341, "", Estado::Edicao, {{"CHAVE_PIX", "+5565999990000"}}), ctx);
        EXPECT_FALSE(r.valores.contains("CHAVE_PIX"));
        // The key type is taken from the supplier even though the typed key is kept. The payee
        // bank and the QR code are cleared because a transfer by key uses neither.
        EXPECT_EQ(r.valores.value("TIPO_CHAVE").toString(), "02");
        EXPECT_TRUE(Limpo(r.valores, "CODIGO_BANCO_FORNECEDOR"));
        EXPECT_TRUE(Limpo(r.valores, "PIX_QRCODE"));
        r = EscolheFormaLancamento(aba, transf, Linha(341, "", Estado::Edicao), ctx);
        EXPECT_EQ(r.valores.value("CHAVE_PIX").toString(), "pix@fornecedor.com.br");
        // With a QR code the key and its type have no use, so even a key typed by the user is
        // cleared.
        r = EscolheFormaLancamento(aba, qr, Linha(341, "", Estado::Edicao, {{"CHAVE_PIX", "x"}}), ctx);
        EXPECT_TRUE(Limpo(r.valores, "CHAVE_PIX") && Limpo(r.valores, "TIPO_CHAVE"));
        // the INSS code survives only a DARF
        EXPECT_FALSE(EscolheFormaLancamento(aba, PosicaoNaLista(aba, {}, "16"), Linha(341, "", Estado::Edicao), ctx)
                         .valores.contains("ID_PARAMETRO_PAGAMENTO_INSS"));
        EXPECT_TRUE(Limpo(EscolheFormaLancamento(aba, PosicaoNaLista(aba, {}, "17"), Linha(341, "", Estado::Edicao), ctx).valores,
                          "ID_PARAMETRO_PAGAMENTO_INSS"));
    }
    // On these four tabs the first item clears the INSS code as well.
    for (Aba aba : {Aba::Real, Aba::Unibanco, Aba::Citibank, Aba::Santander})
        EXPECT_TRUE(Limpo(EscolheFormaLancamento(aba, 0, Linha(1, "", Estado::Edicao), ctx).valores,
                          "ID_PARAMETRO_PAGAMENTO_INSS"));
    // Citibank keeps the branch only for the administrative cheque
    EXPECT_FALSE(EscolheFormaLancamento(Aba::Citibank, 2, Linha(745, "", Estado::Edicao), ctx).valores.contains("CODIGO_FILIAL"));
    EXPECT_TRUE(Limpo(EscolheFormaLancamento(Aba::Citibank, 0, Linha(745, "", Estado::Edicao), ctx).valores, "CODIGO_FILIAL"));
    // a line only looked at is not written
    EXPECT_TRUE(EscolheFormaLancamento(Aba::Itau, 0, Linha(341, "", Estado::Navegacao), ctx).valores.isEmpty());
}

// The previous form is an argument that the call both reads and updates: it goes in as "30" and
// comes out as "01". What is cleared on a new line depends on that change from slip to credit, so
// each case has to set it again before calling.
TEST(BancosDeDados, ANewLineLeavingASlipForACredit) {
    const std::initializer_list<std::pair<const char *, QVariant>> daBoleta = {
        {"FINALIDADE_DOC", "3"}, {"ID_TIPO_CODBAR", 7}, {"CODIGO_BARRA_BOLETO", "0019"}, {"CODIGO_COMPENSACAO", "700"}};
    QString anterior = "30";
    Arranjo a = FormaLancamentoBancoDados(Linha(41, "01", Estado::Insercao, daBoleta), anterior, {});
    EXPECT_EQ(a.folhaAtiva.value("pgcBanrisulTipoDocumentos"), "tabBanrisulContaCorrente");
    EXPECT_TRUE(Limpo(a.valores, "CODIGO_BARRA_BOLETO"));
    EXPECT_TRUE(Limpo(a.valores, "ID_TIPO_CODBAR"));
    EXPECT_TRUE(Limpo(a.valores, "CODIGO_COMPENSACAO"));
    EXPECT_FALSE(a.valores.contains("FINALIDADE_DOC"));   // keeps the slip's "3"
    EXPECT_EQ(a.valores.value("INDICATIVO_FORMA_PAGAMENTO").toString(), "01");
    EXPECT_EQ(anterior, "01");
    for (qint64 banco : {637, 756}) {
        QString ant = "30";
        a = FormaLancamentoBancoDados(Linha(banco, "01", Estado::Insercao, daBoleta), ant, {});
        // Banks 637 and 756 replace the slip's purpose by "20", where bank 41 leaves the "3" on
        // the line.
        EXPECT_EQ(a.valores.value("FINALIDADE_DOC").toString(), "20") << banco;
        EXPECT_TRUE(Limpo(a.valores, "ID_TIPO_CODBAR")) << banco;
    }
    // the same switch on a stored line: sheets only
    anterior = "30";
    a = FormaLancamentoBancoDados(Linha(41, "01", Estado::Edicao, daBoleta), anterior, {});
    EXPECT_TRUE(a.valores.isEmpty());
    EXPECT_TRUE(a.visivel.value("aba:tabBanrisulContaCorrente"));
}

// The key type on the line decides between two ways to pay. With "05" the account on the line is
// what identifies the payee and it stays; with "02" the account is cleared and the key comes from
// the supplier.
TEST(BancosDeDados, BanrisulPixToTheBankData) {
    const std::initializer_list<std::pair<const char *, QVariant>> dados = {
        {"CODIGO_BANCO_FORNECEDOR", "41"}, {"CONTA_CORRENTE_FORNECEDOR", "0601234"}};
    ContextoEscolha ctx;
    ctx.tipoChaveFornecedor = "03";
    ctx.chavePixFornecedor = "52998224725";
    QString anterior;
    EntradaForma e = Linha(41, "45", Estado::Insercao, dados);
    // The line's own type takes part in the decision, not the supplier's "03" in the context.
    e.linha["TIPO_CHAVE"] = "05";
    Arranjo a = FormaLancamentoBancoDados(e, anterior, ctx);
    EXPECT_EQ(a.valores.value("CODIGO_COMPENSACAO").toString(), "009");
    EXPECT_FALSE(a.valores.contains("CONTA_CORRENTE_FORNECEDOR"));
    EXPECT_TRUE(a.habilitado.value("pnlBanrisulPix"));
    e.linha["TIPO_CHAVE"] = "02";
    a = FormaLancamentoBancoDados(e, anterior, ctx);
    EXPECT_TRUE(Limpo(a.valores, "CONTA_CORRENTE_FORNECEDOR"));
    EXPECT_EQ(a.valores.value("CHAVE_PIX").toString(), "52998224725");   // the supplier's key
}

// Form 41 gets clearing code "018" in Edicao as well as in Insercao, so this field is written on a
// stored line too, unlike the slip fields of the earlier test.
TEST(BancosDeDados, ClearingHouseByArrangingOrByDefaults) {
    for (qint64 banco : {637, 756}) {
        QString anterior;
        EXPECT_EQ(FormaLancamentoBancoDados(Linha(banco, "41", Estado::Edicao), anterior, {}).valores.value("CODIGO_COMPENSACAO").toString(),
                  "018")
            << banco;
        EXPECT_EQ(FormaLancamentoBancoDados(Linha(banco, "41", Estado::Insercao), anterior, {}).valores.value("CODIGO_COMPENSACAO").toString(),
                  "018")
            << banco;
    }
    // Sofisa 04: the account sheet without the account defaults
    QString anterior;
    // The account sheet and the account defaults are separate decisions: 04 opens the same sheet
    // that 01 does on Banrisul and its peers, but must not write a purpose. A change that ties the
    // two together would fill the field here.
    Arranjo a = FormaLancamentoBancoDados(Linha(637, "04", Estado::Insercao), anterior, {});
    EXPECT_EQ(a.folhaAtiva.value("pgcSofisaTipoDocumentos"), "tabSofisaContaCorrente");
    EXPECT_FALSE(a.valores.contains("FINALIDADE_DOC"));
    // Banrisul 05 likewise
    a = FormaLancamentoBancoDados(Linha(41, "05", Estado::Insercao), anterior, {});
    EXPECT_EQ(a.folhaAtiva.value("pgcBanrisulTipoDocumentos"), "tabBanrisulContaCorrente");
    EXPECT_FALSE(a.valores.contains("INDICATIVO_FORMA_PAGAMENTO"));
    // a code of no family leaves the page control hidden
    a = FormaLancamentoBancoDados(Linha(41, "99", Estado::Edicao), anterior, {});
    // The default true makes a missing entry fail, so the page control has to be hidden
    // explicitly, and no sheet may be made active.
    EXPECT_FALSE(a.visivel.value("pgcBanrisulTipoDocumentos", true));
    EXPECT_TRUE(a.folhaAtiva.isEmpty());
}

// Safra's forms are letters, not numbers. The cheque hides the clearing house panel, while TED
// selects item 1 and locks the group, as the form already settles the choice.
TEST(BancosDeDados, SafraChequeAndTributes) {
    QString anterior;
    Arranjo a = FormaLancamentoBancoDados(Linha(422, "CHQ", Estado::Edicao), anterior, {});
    EXPECT_EQ(a.texto.value("tabSafraContaCorrente"), "Cheque Administrativo");
    EXPECT_FALSE(a.visivel.value("pnlSafraCamaraCompensacao", true));
    a = FormaLancamentoBancoDados(Linha(422, "TED", Estado::Edicao), anterior, {});
    EXPECT_EQ(a.itemIndex.value("rgpSafraCamaraCompensacao"), 1);
    EXPECT_FALSE(a.habilitado.value("rgpSafraCamaraCompensacao", true));
    // tribute 17 on a new line loses the reference and the INSS code; 16 keeps them and shows them
    for (qint64 banco : {41, 637, 756}) {
        SCOPED_TRACE(banco);
        // A fresh previous form for each bank keeps one round from affecting the next. The second
        // call inside the round then goes from 17 to 16 on purpose and must leave the reference on
        // the line.
        QString ant;
        a = FormaLancamentoBancoDados(Linha(banco, "17", Estado::Insercao, {{"NUMERO_REFERENCIA_TRIBUTO", "1"}}), ant, {});
        EXPECT_TRUE(Limpo(a.valores, "NUMERO_REFERENCIA_TRIBUTO"));
        EXPECT_TRUE(Limpo(a.valores, "ID_PARAMETRO_PAGAMENTO_INSS"));
        a = FormaLancamentoBancoDados(Linha(banco, "16", Estado::Insercao, {{"NUMERO_REFERENCIA_TRIBUTO", "1"}}), ant, {});
        EXPECT_FALSE(a.valores.contains("NUMERO_REFERENCIA_TRIBUTO"));
    }
    a = FormaLancamentoBancoDados(Linha(41, "17", Estado::Edicao), anterior, {});
    EXPECT_EQ(a.texto.value("LblExercicioBanrisul"), U("Exercício (MMAAAA)"));
    // The length limit follows the format in the label: MMAAAA is six characters, and form 16
    // allows eight for a full date.
    EXPECT_EQ(a.maxLength.value("edtExercicioBanrisul"), 6);
    EXPECT_FALSE(a.visivel.value("edtBanrisulTributoNumeroReferencia", true));
    a = FormaLancamentoBancoDados(Linha(41, "16", Estado::Edicao), anterior, {});
    EXPECT_TRUE(a.visivel.value("edtBanrisulTributoNumeroReferencia"));
    EXPECT_EQ(a.maxLength.value("edtExercicioBanrisul"), 8);
}

TEST(ListasConstantes, GpsCodesAndCitibankBranches) {
    EXPECT_EQ(CodigosGPS().size(), 76);
    QMap<int, int> porTipo;
    for (const CodigoGPS &c : CodigosGPS()) ++porTipo[c.tipoDocumento];
    // The counts add up to the 76 above: 4 + 13 + 30 + 12 + 12 + 3 + 2. Comparing the whole map
    // also fails on a document type not listed here, such as 4 or 5.
    EXPECT_EQ(porTipo, (QMap<int, int>{{1, 4}, {2, 13}, {3, 30}, {6, 12}, {7, 12}, {8, 3}, {9, 2}}));
    // The two iterators come from separate calls, so CodigosGPS() has to return a reference to one
    // lasting list; returning it by value would pair iterators of two different copies.
    const auto gps2003 = std::find_if(CodigosGPS().begin(), CodigosGPS().end(), [](const CodigoGPS &c) { return c.codigo == "2003"; });
    EXPECT_EQ(gps2003->descricao, "Empresas Optantes pelo Simples CNPJ");
    EXPECT_EQ(FiliaisCitibank().size(), 11);
    // One branch row is checked as literal text, quotes and accented aliases included, so a change
    // to the column names of the query shows up here.
    EXPECT_TRUE(SqlFilialCitiBank().contains("'010' AS \"Código\", 'CURITUBA' AS \"Filial\""));
}

} // namespace
