// The fixed lists of the bank tabs and the arrangement of a tab for a line's
// form of launch, as the screen applies them by its controls' names.
#include "payables/modality/FormaLancamento.h"

#include <gtest/gtest.h>

using namespace modalidade;

namespace {

// Expected texts carry accents, and the literals hold them as UTF-8 bytes. Decoding them as
// Latin-1 would turn "é" into two characters and break the comparison, so codes and control names,
// plain ASCII, are the ones that go through fromLatin1.
QString U(const char *t) { return QString::fromUtf8(t); }

// Builds the input of a call: paying bank, form code, state and layout. The state defaults to
// Insercao, so a test about a stored line has to pass Edicao itself. The title brings a supplier
// with name, person type and document, while the line holds nothing but its form code; a payee
// name that turns up in the results without being set in the test therefore came from the title.
EntradaForma Linha(qint64 banco, const char *codigo, Estado estado = Estado::Insercao, const QString &leiaute = {}) {
    EntradaForma e;
    e.banco = banco;
    e.leiautePagfor = leiaute;
    e.estado = estado;
    e.linha["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(codigo);
    e.titulo["RAZAO_SOCIAL_FORNECEDOR"] = U("Fornecedor Ativo");
    e.titulo["TIPO_PESSOA_FORNECEDOR"] = "J";
    e.titulo["CGC_FORNECEDOR"] = "33000167000101";
    return e;
}

// An item is known by its zero-based position in its tab's list, and the same position means
// different codes from bank to bank: position 2 is "03" for Real, "073" for Citibank and "05" for
// Santander. Each row is checked in both directions, position to code and text, then text back to
// position.
TEST(ListasFormaLancamento, ThePositionGivesEachBanksOwnCode) {
    struct Caso {
        Aba aba;
        int posicao;
        const char *codigo;
        const char *texto;
    } casos[] = {
        {Aba::Real, 2, "03", "DOC / TED"},
        {Aba::Unibanco, 2, "03", "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial"},
        {Aba::Citibank, 2, "073", "Cheque administrativo"},
        {Aba::Itau, 2, "03", "DOC \"C\""},
        {Aba::Santander, 2, "05", "Crédito em Conta Poupança"},
        {Aba::BradescoCNAB240, 2, "02", "Cheque Pagamento / Administrativo\t"},
        {Aba::Bradesco, 3, "05", "Crédito Conta Corrente Real Time"},
        {Aba::HSBC, 5, "34", "Arrecadação de Tributos Federais"},
        {Aba::Brasil, 11, "18", "Tributo - DARF Simples"},
        {Aba::Itau, 21, "45", "PIX TRANSFERÊNCIA"},
        {Aba::BradescoCNAB240, 17, "47", "Pix QR-CODE"},
        {Aba::BradescoCNAB240, 19, "43", "TED - Mesma Titularidade \t"},
    };
    // The reverse lookup gets the text and an empty code, so the text alone must find the item.
    // Texts are compared whole, trailing tab included: "Cheque Pagamento / Administrativo\t" has
    // to come back as position 2.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(CodigoDoItem(c.aba, c.posicao), QString::fromLatin1(c.codigo));
        EXPECT_EQ(ListaFormaLancamento(c.aba).at(c.posicao).texto, U(c.texto));
        EXPECT_EQ(PosicaoNaLista(c.aba, U(c.texto), {}), c.posicao);
    }
    // Positions identify the items, so an entry added or dropped in the middle of a list shifts
    // the code of those after it. The sizes catch a change that the sampled rows above would miss.
    EXPECT_EQ(ListaFormaLancamento(Aba::Real).size(), 19);
    EXPECT_EQ(ListaFormaLancamento(Aba::Unibanco).size(), 9);
    EXPECT_EQ(ListaFormaLancamento(Aba::Citibank).size(), 5);
    EXPECT_EQ(ListaFormaLancamento(Aba::Itau).size(), 23);
    EXPECT_EQ(ListaFormaLancamento(Aba::Santander).size(), 18);
    EXPECT_EQ(ListaFormaLancamento(Aba::BradescoCNAB240).size(), 33);
    EXPECT_EQ(CodigoDoItem(Aba::HSBC, 8), QString());   // the blank item
    // A position of -1, as a list with nothing selected gives, yields an empty code instead of
    // reaching outside the list.
    EXPECT_EQ(CodigoDoItem(Aba::Real, -1), QString());
    EXPECT_TRUE(ListaFormaLancamento(Aba::Sicoob).isEmpty());
    // the stored texts keep their trailing tab, but for four items
    for (const ItemForma &i : ListaFormaLancamento(Aba::BradescoCNAB240)) {
        // The comparison below works both ways: one of these four codes with a trailing tab fails,
        // and so does any other item without one.
        const bool semTab = i.codigo == "30" || i.codigo == "31" || i.codigo == "45" || i.codigo == "47";
        EXPECT_EQ(i.texto.endsWith('\t'), !semTab) << i.texto.toStdString();
    }
}

// For bank 237 the layout decides the tab: "CNAB 240" has its own, while "PAGFOR" and an empty
// layout share Aba::Bradesco. A bank without a tab, such as 104, gives Aba::Nenhuma.
TEST(ListasFormaLancamento, BankTabsByPayingBankAndLayout) {
    EXPECT_EQ(AbaDoBanco(237, "CNAB 240"), Aba::BradescoCNAB240);
    EXPECT_EQ(AbaDoBanco(237, "PAGFOR"), Aba::Bradesco);
    EXPECT_EQ(AbaDoBanco(237, {}), Aba::Bradesco);
    EXPECT_EQ(NomeAba(AbaDoBanco(756, {})), "TbSSicoob");
    EXPECT_EQ(AbaDoBanco(104, {}), Aba::Nenhuma);
}

// The line is in Edicao and still receives values, so writing is not limited to new lines. The
// FGTS mark changes the outcome for the same code 11: with 1 the tribute tab is shown and
// FINALIDADE_DOC is left out of the values, with 0 the tab goes away and the field gets "98".
TEST(MostraFormaLancamento, BancoDoBrasilBillsWithAndWithoutFgts) {
    EntradaForma e = Linha(1, "11", Estado::Edicao);
    e.linha["PAGAMENTO_FGTS"] = 1;
    Arranjo a = MostraFormaLancamento(e);
    EXPECT_EQ(a.folhaAtiva.value("pgFormaLancBB"), "TabDupBancariaBB");
    EXPECT_TRUE(a.visivel.value("aba:TabTributoBB"));
    EXPECT_TRUE(a.visivel.value("pnlFGTSBB"));
    EXPECT_FALSE(a.visivel.value("pnlDadosFavorecidoBB"));
    // A key missing from valores means the field is not written, which is different from a key
    // holding null. That is why the test asks for the key and not for its value.
    EXPECT_FALSE(a.valores.contains("FINALIDADE_DOC"));
    EXPECT_TRUE(a.acoes.contains("CarregaCamposBoleto"));
    EXPECT_TRUE(a.visivel.value("ckPagFGTSBB"));
    e.linha["PAGAMENTO_FGTS"] = 0;
    a = MostraFormaLancamento(e);
    EXPECT_FALSE(a.visivel.value("aba:TabTributoBB"));
    EXPECT_FALSE(a.visivel.value("pnlFGTSBB"));
    EXPECT_EQ(a.valores.value("FINALIDADE_DOC").toString(), "98");
    // a line only looked at is not written
    e.estado = Estado::Navegacao;
    EXPECT_TRUE(MostraFormaLancamento(e).valores.isEmpty());
}

// The exercise label tells the user which date format to type, and it depends on bank and form.
// Form 16 takes a full date, DDMMAAAA, at banks 1, 33 and 341, while 17, 18 and 22 take month and
// year. Bank 409 puts the year first: AAAAMM for 07 and AAAAMMDD for 05. The quotes inside some
// labels are part of the expected text.
TEST(MostraFormaLancamento, TributePanelsAndExerciseLabels) {
    struct Caso {
        qint64 banco;
        const char *codigo;
        const char *painel;
        bool visivel;
        const char *rotulo;
        const char *texto;
    } casos[] = {
        {1, "18", "pnlReceitaTributoBB", true, "lblExercicioBB", "Exercício (MMAAAA)"},
        {1, "16", "pnlReceitaTributoBB", false, "lblExercicioBB", "Exercício (DDMMAAAA)"},
        {1, "21", "pnlIeTributoBB", true, "lblExercicioBB", "Exercício (MMAAAA) / N° Parcela"},
        {33, "16", "pnlValorOutrasEntidadesSantander", true, "lblExercicioSantander", "Exercício (\"DDMMAAAA\")"},
        {33, "22", "pnlDividaAtivaTributoSantander", true, "lblExercicioSantander", "Exercício (\"MMAAAA\")"},
        {341, "22", "pnlHonorarioItau", true, "lblExercicioItau", "Exercício (MMAAAA)"},
        {341, "16", "pnlCodigoPagamento", true, "lblExercicioItau", "Exercício (DDMMAAAA)"},
        {356, "17", "pnlDataExercicio", true, "lblExercicio", "Exercício (\"MMAAAA\")"},
        {409, "07", "pnlTipoDocumentoTribUnb", true, "lblExercicioUnb", "Exercício (AAAAMM)"},
        {409, "05", "pnlReceitaTributoUnb", true, "lblExercicioUnb", "Exercício (AAAAMMDD)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.painel) + " " + c.codigo);
        const Arranjo a = MostraFormaLancamento(Linha(c.banco, c.codigo, Estado::Edicao));
        EXPECT_EQ(a.visivel.value(QString::fromLatin1(c.painel)), c.visivel);
        EXPECT_EQ(a.texto.value(QString::fromLatin1(c.rotulo)), U(c.texto));
    }
    // The layout is needed here: without "CNAB 240", bank 237 falls to the PAGFOR tab, which has
    // other page controls.
    const Arranjo b = MostraFormaLancamento(Linha(237, "18", Estado::Edicao, "CNAB 240"));
    EXPECT_EQ(b.folhaAtiva.value("pgFormaLancBradesco"), "TabTributoBradesco");
    EXPECT_TRUE(b.visivel.value("pnlFavorecidoBradesco"));
    EXPECT_FALSE(b.visivel.value("pnlDadosFavorecidoBradesco"));
    // A key of the form "control:index" addresses one item of a radio group, so a single group can
    // have item 3 enabled and item 0 disabled at the same time.
    EXPECT_TRUE(b.habilitado.value("rgTipoServicoBradesco:3"));
    EXPECT_FALSE(b.habilitado.value("rgTipoServicoBradesco:0"));
}

// Forms 45 and 47 mirror each other. For 47 the QR code field is enabled and the key fields are
// disabled; for 45, checked on Itaú, the key is enabled and the QR code disabled.
TEST(MostraFormaLancamento, PixSheetsOfBradescoAndItau) {
    Arranjo a = MostraFormaLancamento(Linha(237, "47", Estado::Edicao, "CNAB 240"));
    EXPECT_EQ(a.folhaAtiva.value("pgFormaLancBradesco"), "TabPix");
    // The "aba:" prefix marks the visibility of a tab page. The sibling tabs have to be hidden
    // along with activating TabPix, or the user could move to a sheet that does not belong to the
    // form.
    for (const char *f : {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
                          "TabContasTributosComCodigoBarras"})
        EXPECT_FALSE(a.visivel.value(QStringLiteral("aba:") + f)) << f;
    EXPECT_TRUE(a.visivel.value("aba:TabPix"));
    EXPECT_TRUE(a.habilitado.value("DBM_pix_qrcode"));
    EXPECT_FALSE(a.habilitado.value("DBM_chave_pix"));
    EXPECT_FALSE(a.habilitado.value("cxDBRG_tipo_chave_pix"));
    a = MostraFormaLancamento(Linha(341, "45", Estado::Edicao));
    EXPECT_EQ(a.folhaAtiva.value("pgFormaLancItau"), "tbPIX");
    EXPECT_TRUE(a.habilitado.value("memoChave"));
    EXPECT_FALSE(a.habilitado.value("memoQRCode"));
    EXPECT_EQ(a.itemIndex.value("cxDBRG_itau_pix"), 2);
    // the other banks hide the Bradesco PIX sheet
    EXPECT_FALSE(MostraFormaLancamento(Linha(1, "01")).visivel.value("aba:TabPix", true));
}

TEST(MostraFormaLancamento, ItauSlipsAndThePayerPanel) {
    EXPECT_FALSE(MostraFormaLancamento(Linha(341, "13", Estado::Edicao)).visivel.value("pnlPagadorItau", true));
    EXPECT_TRUE(MostraFormaLancamento(Linha(341, "30", Estado::Edicao)).visivel.value("pnlPagadorItau"));
    // a new Itaú slip: the issuing company pays, the payee guarantees
    EntradaForma e = Linha(341, "31");
    // Company, payee and title supplier have different names and documents, so a mix-up of the
    // parties shows at once: 60701190000104 must land in the payer's fields and 07526557000100 in
    // the guarantor's, with the title's supplier in neither.
    e.empresaLocal = {{"RAZAO_SOCIAL", U("Frigorífico Teste")}, {"TIPO_PESSOA", "J"}, {"CGC", "60701190000104"}};
    e.linha["RAZAO_SOCIAL_FAVORECIDO"] = "Cedente";
    e.linha["TIPO_PESSOA_FAVORECIDO"] = "J";
    e.linha["CNPJ_CPF_FAVORECIDO"] = "07526557000100";
    const Arranjo a = MostraFormaLancamento(e);
    EXPECT_EQ(a.valores.value("RAZAO_SOCIAL_PAGADOR").toString(), U("Frigorífico Teste"));
    EXPECT_EQ(a.valores.value("CNPJ_CPF_PAGADOR").toString(), "60701190000104");
    EXPECT_EQ(a.valores.value("RAZAO_SOCIAL_SACADOR").toString(), "Cedente");
    EXPECT_EQ(a.valores.value("CNPJ_CPF_SACADOR").toString(), "07526557000100");
}

// The caption of a Santander tab has two sources. A credit tab takes the line's
// DESCRICAO_MODALIDADE as it is; a tribute tab takes the text chosen in the list, after a fixed
// prefix.
TEST(MostraFormaLancamento, SantanderCaptionsAndObservation) {
    EntradaForma e = Linha(33, "03", Estado::Edicao);
    e.linha["DESCRICAO_MODALIDADE"] = U("Transferências para outros bancos (DOC, TED CIP e TED STR)");
    Arranjo a = MostraFormaLancamento(e);
    EXPECT_EQ(a.texto.value("TabCreditoCCSantander"), e.linha["DESCRICAO_MODALIDADE"].toString());
    EXPECT_TRUE(a.visivel.value("pnlCamaraCompensacaoSantander"));
    EXPECT_TRUE(a.visivel.value("pnlObservacao"));
    EXPECT_EQ(a.folhaAtiva.value("PageControl1"), "TabSantander");
    e.linha["MODALIDADE_PAGAMENTO"] = "17";
    // The line still holds the description of the transfer set above. The tribute caption must
    // come from textoLista, or the old text would remain on the tab.
    e.textoLista = U("Tributo - GPS (Guia da Previdência Social)");
    a = MostraFormaLancamento(e);
    EXPECT_EQ(a.texto.value("TabTributoSantander"),
              U("Tributos e Impostos SEM código de barras - Tributo - GPS (Guia da Previdência Social)"));
    EXPECT_FALSE(a.habilitado.value("dbeReferenciaTributoSantander", true));
    EXPECT_FALSE(a.visivel.value("pnlObservacao", true));
    // the payee bank is Santander's own for a credit in account
    EXPECT_FALSE(MostraFormaLancamento(Linha(33, "01", Estado::Edicao)).habilitado.value("dbeCodBancoFornSantander", true));
    // Form 03 pays other banks, yet the bank field is locked here too, because the title names a
    // third payee.
    EntradaForma t = Linha(33, "03", Estado::Edicao);
    t.titulo["CODIGO_FAVORECIDO"] = 913;
    EXPECT_FALSE(MostraFormaLancamento(t).habilitado.value("dbeCodBancoFornSantander", true));
}

// The payee of a new line is chosen in order of the title's data: the third payee when
// CODIGO_FAVORECIDO is set, otherwise the supplier. The values go into the same
// RAZAO_SOCIAL_FAVORECIDO and CNPJ_CPF_FAVORECIDO either way.
TEST(MostraFormaLancamento, PayeeDefaultsOfANewLine) {
    // the supplier's name and document on a credit of Banco do Brasil
    Arranjo a = MostraFormaLancamento(Linha(1, "01"));
    EXPECT_EQ(a.valores.value("RAZAO_SOCIAL_FAVORECIDO").toString(), U("Fornecedor Ativo"));
    EXPECT_EQ(a.valores.value("CNPJ_CPF_FAVORECIDO").toString(), "33000167000101");
    // a third payee of the title pays instead, with its bank data
    EntradaForma t = Linha(1, "01");
    t.titulo["CODIGO_FAVORECIDO"] = 913;
    t.titulo["RAZAO_FAVORECIDO"] = "Favorecida";
    t.titulo["CGC_FAVORECIDO"] = "07526557000100";
    t.titulo["CODIGO_BANCO_FAVORECIDO_CCE"] = 237;
    t.titulo["AGENCIA_FAVORECIDO_CCE"] = "1";
    t.titulo["CONTA_FAVORECIDO_CCE"] = "2";
    a = MostraFormaLancamento(t);
    EXPECT_EQ(a.valores.value("RAZAO_SOCIAL_FAVORECIDO").toString(), "Favorecida");
    EXPECT_EQ(a.valores.value("CNPJ_CPF_FAVORECIDO").toString(), "07526557000100");
    EXPECT_EQ(a.valores.value("CODIGO_BANCO_FORNECEDOR").toInt(), 237);
    // a tribute hides the payee panels: an earlier name does not stay
    EntradaForma d = Linha(1, "16");
    d.linha["RAZAO_SOCIAL_FAVORECIDO"] = "Nome anterior";
    d.linha["CNPJ_CPF_FAVORECIDO"] = "33000167000101";
    a = MostraFormaLancamento(d);
    // Both checks are needed. value() also returns null for a missing key, so contains() is what
    // proves that the name is cleared and not merely left alone.
    EXPECT_TRUE(a.valores.contains("RAZAO_SOCIAL_FAVORECIDO"));
    EXPECT_TRUE(a.valores.value("RAZAO_SOCIAL_FAVORECIDO").isNull());
    EXPECT_TRUE(a.valores.value("CNPJ_CPF_FAVORECIDO").isNull());
    // an existing line keeps what it has
    d.estado = Estado::Edicao;
    EXPECT_FALSE(MostraFormaLancamento(d).valores.contains("RAZAO_SOCIAL_FAVORECIDO"));
}

// Code 99 is not in bank 409's list, and the result then holds no entry at all for its sheets. The
// test uses contains() because an entry with false would be an order to hide the tab, while no
// entry leaves the screen as it was.
TEST(MostraFormaLancamento, ACodeTheBankDoesNotListLeavesItsSheets) {
    const Arranjo a = MostraFormaLancamento(Linha(409, "99", Estado::Edicao));
    EXPECT_FALSE(a.folhaAtiva.contains("pgFormaLancUnb"));
    EXPECT_FALSE(a.visivel.contains("aba:TabCreditoCCUnb"));
    const Arranjo c = MostraFormaLancamento(Linha(745, "073", Estado::Edicao));
    EXPECT_EQ(c.folhaAtiva.value("pgFormaLancCtb"), "TabCreditoCCCtb");
    EXPECT_TRUE(c.visivel.value("pnlFilialCCCtb"));
    // acoes holds the names of steps the screen is to run itself, next to the properties it sets.
    EXPECT_TRUE(c.acoes.contains("edtFilialCtbExit"));
}

// The code is passed apart from the line, and the last argument tells a choice made by the user
// (true) from a mere show of the line (false). A choice activates a sheet and fills defaults; the
// stored 31 further down goes through MostraFormaLancamento, which changes tab visibility and
// activates none.
TEST(FormasFixas, BradescoPagforSheets) {
    EntradaForma e = Linha(237, "07");
    Arranjo a = ArranjaBradescoPagfor(e, "07", true);
    EXPECT_EQ(a.folhaAtiva.value("PageControl2"), "TabSheet_doc");
    EXPECT_EQ(a.texto.value("TabSheet_doc"), "TED CIP");
    EXPECT_FALSE(a.habilitado.value("DBEdit1", true));
    EXPECT_EQ(a.valores.value("CAMPO_LIVRE").toString(), "C");
    EXPECT_TRUE(a.visivel.value("AdrockDBDateTimeEdit4"));
    a = ArranjaBradescoPagfor(Linha(237, "01"), "01", true);
    EXPECT_EQ(a.valores.value("TIPO_DOCUMENTO").toString(), "05");
    EXPECT_TRUE(a.valores.value("INSTRUCAO").isNull());
    // the DDA panel only for a payee bank other than Bradesco
    for (auto [banco, mostra] : {std::pair<QVariant, bool>{QVariant(), false}, {"237", false}, {"341", true}}) {
        EntradaForma d = Linha(237, "30");
        d.linha["CODIGO_BANCO_FORNECEDOR"] = banco;
        EXPECT_EQ(ArranjaBradescoPagfor(d, "30", true).visivel.value("Panel14"), mostra) << banco.toString().toStdString();
    }
    // shown from a stored 31: the slip tab alone, not made active
    a = MostraFormaLancamento(Linha(237, "31", Estado::Edicao, "PAGFOR"));
    EXPECT_TRUE(a.visivel.value("aba:TabSheet_terceiro"));
    EXPECT_FALSE(a.visivel.value("aba:TabSheet_cc", true));
    EXPECT_FALSE(a.folhaAtiva.contains("PageControl2"));
    EXPECT_FALSE(MostraFormaLancamento(Linha(237, "01", Estado::Edicao, "PAGFOR")).visivel.contains("PageControl2"));
}

// What the form does to the payee bank depends on what the line has. Form 34 writes HSBC's own
// 399. Form 31 settles slips of other banks, so a 399 left on the line is cleared, while a 341 is
// not touched and its key stays out of the values.
TEST(FormasFixas, HsbcChoices) {
    EntradaForma e = Linha(399, "34");
    Arranjo a = ArranjaHSBC(e, "34", true);
    EXPECT_EQ(a.valores.value("FINALIDADE_DOC").toInt(), 95);
    EXPECT_FALSE(a.habilitado.value("AdrockDBRadioGroup12", true));
    EXPECT_TRUE(a.visivel.value("DBEdit11"));
    EXPECT_EQ(a.valores.value("CODIGO_BANCO_FORNECEDOR").toString(), "399");
    e.linha["CODIGO_BANCO_FORNECEDOR"] = "399";
    a = ArranjaHSBC(e, "31", true);
    EXPECT_TRUE(a.valores.contains("CODIGO_BANCO_FORNECEDOR"));
    EXPECT_TRUE(a.valores.value("CODIGO_BANCO_FORNECEDOR").isNull());
    EXPECT_EQ(a.texto.value("TabSheet2"), U("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
    e.linha["CODIGO_BANCO_FORNECEDOR"] = "341";
    EXPECT_FALSE(ArranjaHSBC(e, "31", true).valores.contains("CODIGO_BANCO_FORNECEDOR"));
    // The same code 31 has two captions: the one after a choice says "Carteira de Cobrança", the
    // one on a show says just "Carteira". Joining them into one text would break one of the two
    // checks.
    EXPECT_EQ(ArranjaHSBC(e, "31", false).texto.value("TabSheet2"), U("Liquidação de Títulos em Carteira em outros Bancos"));
    // the show writes nothing
    EXPECT_TRUE(ArranjaHSBC(e, "05", false).valores.isEmpty());
}

// This function gives back field values alone, without any sheets. Form 18 fills revenue code 6106
// and a gross revenue of 0 on a new line, but on a stored line the revenue code stays out, so the
// one already saved is not overwritten.
TEST(FormasFixas, BancoDoBrasilDefaults) {
    QVariantMap v = AplicaFormaLancamentoBB(Linha(1, "18"), "18");
    EXPECT_EQ(v.value("CODIGO_RECEITA_TRIBUTO").toString(), "6106");
    EXPECT_EQ(v.value("VALOR_RECEITA_BRUTA_ACUMULADA").toInt(), 0);
    EXPECT_EQ(v.value("FINALIDADE_DOC").toString(), "98");
    v = AplicaFormaLancamentoBB(Linha(1, "18", Estado::Edicao), "18");
    EXPECT_FALSE(v.contains("CODIGO_RECEITA_TRIBUTO"));
    v = AplicaFormaLancamentoBB(Linha(1, "01", Estado::Edicao), "01");
    // The bank and the cleared contributor type are written even in Edicao, unlike the revenue
    // code above.
    EXPECT_EQ(v.value("CODIGO_BANCO_FORNECEDOR").toString(), "1");
    EXPECT_TRUE(v.value("TIPO_CONTRIBUINTE").isNull() && v.contains("TIPO_CONTRIBUINTE"));
    // The same code 01 with a paying bank other than 1 must give an empty map, so the caller does
    // not get Banco do Brasil's defaults for a line of Itaú.
    EXPECT_TRUE(AplicaFormaLancamentoBB(Linha(341, "01"), "01").isEmpty());
}

} // namespace
