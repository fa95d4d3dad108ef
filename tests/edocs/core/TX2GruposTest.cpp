// The shared TX2 groups and the pre-send checks, without a screen: the state
// codes, the natural person's series, the export groups and one group per
// row (two fuel origins give two LA18 groups).
#include "edocs/core/TX2Grupos.h"
#include "edocs/core/eDocRetornos.h"

#include <gtest/gtest.h>
#include <memory>

using namespace edoc;

namespace {

// The TX2 writer's rule for a row: every column but the last (the row's key),
// null ones left out.
void Escreve(QStringList &l, data::TDataSet &q) {
    // The bound i + 1 < FieldCount() drops the key column, and the lines follow the column order
    // of the data set, so the expected lists below depend on the order given to Linhas. With
    // columns nAver_159 and id, the row AV-101, 1 gives the single line nAver_159=AV-101.
    for (int i = 0; i + 1 < q.FieldCount(); ++i)
        if (!q.Fields(i)->IsNull()) l << q.Fields(i)->FieldName() + QLatin1Char('=') + q.Fields(i)->AsString();
}

// Rows held in memory, as a query's result would be.
class Memoria : public data::TDataSet {
protected:
    // Nothing is loaded on opening: the rows come from the Append and Post calls in Linhas.
    void InternalOpen() override {}
    // There is no database behind the rows, so applying an update has nothing to do.
    void InternalApply(data::TUpdateKind, int) override {}
};

// Rows with the given columns (a null cell is an invalid QVariant).
std::unique_ptr<data::TDataSet> Linhas(const QStringList &colunas, const QList<QVariantList> &linhas) {
    // The fields are added before Open and the rows after it. The columns are text of 60
    // characters, which holds the 44-digit keys used below, and a cell such as 10.0000 comes back
    // with its zeros.
    auto ds = std::make_unique<Memoria>();
    for (const QString &c : colunas) ds->AddField(c, data::TFieldType::ftString, 60);
    ds->Open();
    for (const QVariantList &l : linhas) {
        ds->Append();
        // An invalid cell is not set, so it stays null and Escreve leaves its line out. A row
        // shorter than the column list leaves the remaining columns null too; a longer one would
        // index past the fields.
        for (int i = 0; i < l.size(); ++i)
            if (l[i].isValid()) ds->Fields(i)->SetAsString(l[i].toString());
        ds->Post();
    }
    return ds;
}

} // namespace

TEST(TX2Grupos, UFIsEmptyOrAWholeStateCodeInAnyCase) {
    // The 26 states and the Federal District, 27 codes, tried both as written and in lower case.
    const QStringList estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                 "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    for (const QString &uf : estados) {
        SCOPED_TRACE(uf.toStdString());
        EXPECT_TRUE(validarUF(uf));
        EXPECT_TRUE(validarUF(uf.toLower()));
    }
    // An empty code passes, so a caller that needs a state must check for that itself. The refused
    // values show that a search inside a joined string of codes is not enough: S and SPMG could be
    // found there but have the wrong length, and the blank in "SP " is not trimmed.
    struct Caso {
        const char *uf;
        bool valida;
    } casos[] = {
        {"", true},      {"sp", true},     {"Mg", true},
        {"PM", false},   // straddles SP and MG in the run of codes
        {"S", false},    {"SPMG", false},  {"FN", false}, {"EX", false},
        {"SP ", false},  {"XX", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(validarUF(QString::fromUtf8(c.uf)), c.valida);
    }
}

TEST(TX2Grupos, NaturalPersonIssuesOnlyOnSeries920To969) {
    // Both ends of the range are tried with their outer neighbours: 919 and 970 fail, 920 and 969
    // pass. With pessoaFisica false the same four series are accepted, so the range does not bind
    // a company.
    struct Caso {
        int serie;
        bool pessoaFisica, aceita;
    } casos[] = {
        {919, true, false}, {920, true, true},  {969, true, true},  {970, true, false}, {1, true, false},
        {919, false, true}, {920, false, true}, {969, false, true}, {970, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.serie << (c.pessoaFisica ? " pessoa" : " empresa"));
        if (c.aceita) {
            EXPECT_NO_THROW(validarSeriePessoaFisica(c.serie, c.pessoaFisica));
            // Without this the accepted cases would go on into the try block, which expects an
            // exception.
            continue;
        }
        try {
            validarSeriePessoaFisica(c.serie, c.pessoaFisica);
            // Reached only when the call did not throw; the missing refusal is then reported and
            // the loop goes on with the next case.
            ADD_FAILURE() << "aceitou";
        } catch (const EeDoc &e) {
            // The whole text is compared, so a change of wording, accent or spacing fails here.
            // The refused series is part of it, as in "Série 919 não permitida".
            EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Série ") + QString::number(c.serie) +
                                       QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de "
                                                      "emitente utilize série entre 920 e 969"));
        }
    }
}

TEST(TX2Grupos, DetExportHoldsTheDrawbackAndOneIndirectExportPerRow) {
    const QStringList colunas = {"nRE_I53", "chNFe_I54", "qExport_I55", "id_item_nota"};
    const QString chave = "35200112457836000107550010000012341000012348";
    // An invalid drawback stands for none. The drawback number is not written once for the item
    // but repeated in the detExport group of each row: two rows with drawback 99 give two groups,
    // both with nDraw_I51=99. With no rows a drawback still gets one group without ExportInd, and
    // with neither nothing is written. In the last case the first row has a null nRE_I53, so its
    // ExportInd starts at chNFe_I54.
    struct Caso {
        const char *nome;
        QList<QVariantList> linhas;
        QVariant drawback;
        QStringList esperado;
    } casos[] = {
        {"nada", {}, QVariant(), {}},
        {"só o drawback", {}, QVariant("20200012345"),
         {"INCLUIRPARTE=detExport", "nDraw_I51=20200012345", "SALVARPARTE=detExport"}},
        {"indireta sem drawback", {{"123456789012", chave, "10.0000", "7"}}, QVariant(),
         {"INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "nRE_I53=123456789012", "chNFe_I54=" + chave,
          "qExport_I55=10.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"}},
        {"duas indiretas com drawback",
         {{QVariant(), chave, "1.5000", "7"}, {"000000000001", chave, "2.0000", "8"}}, QVariant("99"),
         {"INCLUIRPARTE=detExport", "nDraw_I51=99", "INCLUIRPARTE=ExportInd", "chNFe_I54=" + chave,
          "qExport_I55=1.5000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport", "INCLUIRPARTE=detExport",
          "nDraw_I51=99", "INCLUIRPARTE=ExportInd", "nRE_I53=000000000001", "chNFe_I54=" + chave,
          "qExport_I55=2.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto ds = Linhas(colunas, c.linhas);
        // The list already holds a line, which shows that the groups are appended after what the
        // caller wrote and that the list is not cleared, even in the case that adds nothing.
        QStringList lista = {"INCLUIRITEM"};
        EscreverDetExport(lista, *ds, c.drawback, Escreve);
        EXPECT_EQ(lista, QStringList{"INCLUIRITEM"} + c.esperado);
    }
}

TEST(TX2Grupos, TwoFuelOriginsWriteTwoLA18GroupsAndNothingElse) {
    // The id column is there because Escreve drops the last column; without it pOrig_LA21 would be
    // missing from the text.
    auto ds = Linhas({"indImport_LA19", "cUFOrig_LA20", "pOrig_LA21", "id"},
                     {{"0", "35", "60.0000", "1"}, {"1", "41", "40.0000", "2"}});
    QStringList lista;
    EscreverGrupoPorLinha(lista, *ds, "INCLUIRPARTE=LA18", "SALVARPARTE=LA18", Escreve);
    // Two rows of three written columns plus an opening and a closing line give 2 x 5 = 10 lines,
    // in row order, with one group closed before the next opens.
    EXPECT_EQ(lista, (QStringList{"INCLUIRPARTE=LA18", "indImport_LA19=0", "cUFOrig_LA20=35", "pOrig_LA21=60.0000",
                                  "SALVARPARTE=LA18", "INCLUIRPARTE=LA18", "indImport_LA19=1", "cUFOrig_LA20=41",
                                  "pOrig_LA21=40.0000", "SALVARPARTE=LA18"}));
    // An empty data set must not leave an opening and closing pair with nothing between them.
    auto vazio = Linhas({"indImport_LA19", "id"}, {});
    QStringList nada;
    EscreverGrupoPorLinha(nada, *vazio, "INCLUIRPARTE=LA18", "SALVARPARTE=LA18", Escreve);
    EXPECT_TRUE(nada.isEmpty());
}

TEST(TX2Grupos, HashCSRTIsBase64OfTheSha1OfTheCodeAndTheKey) {
    // Values from `printf %s CSRT+key | openssl sha1 -binary | base64`; the
    // first pair is the published example of the technical note 2018.005.
    struct Caso {
        const char *csrt, *chave, *hash;
    } casos[] = {
        {"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", "41180678393592000146558900000006041028190697",
         "aWv6LeEM4X6u4+qBI2OYZ8grigw="},
        {"CSRTdemo0123456789ABCDEF", "35200112457836000107550010000012341000012348", "PZ16fkgHg3WOOw18UQJZ12aq5Hg="},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        // The code goes first and the key second; swapping the arguments changes the digest.
        const QString h = hashCSRT(QString::fromLatin1(c.csrt), QString::fromLatin1(c.chave));
        EXPECT_EQ(h, QString::fromLatin1(c.hash));
        // A SHA-1 digest has 20 bytes, which Base64 turns into 28 characters ending in one padding
        // sign. Encoding the 40 hexadecimal digits of the digest instead would give 56.
        EXPECT_EQ(h.size(), 28);
    }
}

TEST(TX2Grupos, InsuranceRowsEachHoldTheirOwnEndorsements) {
    // The last column does two jobs: it is the id passed to the callback to find the endorsements,
    // and as the row's key it stays out of the written text.
    auto seguros = Linhas({"respSeg_153", "CNPJ_154", "xSeg_156", "CNPJ_157", "nApol_158", "ID_MDFE_SEGURO"},
                          {{"1", QVariant(), "SEGURADORA UM", "11222333000181", "APOL-1", "10"},
                           {"2", "12457836000107", "SEGURADORA DOIS", "44555666000190", "APOL-2", "20"}});
    // Insurance 10 has two endorsements and insurance 20 has none, so the second group must close
    // without an INCLUIRNAVER.
    auto dez = Linhas({"nAver_159", "id"}, {{"AV-101", "1"}, {"AV-102", "2"}});
    auto vinte = Linhas({"nAver_159", "id"}, {});
    QStringList pedidos;
    QStringList lista;
    EscreverSeguroMDFe(
        lista, *seguros,
        [&](const QVariant &id) -> data::TDataSet & {
            // The ids are recorded to show that the endorsements are asked for once per insurance
            // row, in row order. The callback returns a reference, so dez and vinte must outlive
            // the call.
            pedidos << id.toString();
            return id.toString() == "10" ? *dez : *vinte;
        },
        Escreve);
    EXPECT_EQ(pedidos, (QStringList{"10", "20"}));
    // The endorsement groups stand inside their insurance, after its own columns and before
    // salvarseg. The null CNPJ_154 of the first row gives no line, while the second row writes it.
    EXPECT_EQ(lista, (QStringList{"incluirseg", "respSeg_153=1", "xSeg_156=SEGURADORA UM", "CNPJ_157=11222333000181",
                                  "nApol_158=APOL-1", "INCLUIRNAVER", "nAver_159=AV-101", "SALVARNAVER",
                                  "INCLUIRNAVER", "nAver_159=AV-102", "SALVARNAVER", "salvarseg", "incluirseg",
                                  "respSeg_153=2", "CNPJ_154=12457836000107", "xSeg_156=SEGURADORA DOIS",
                                  "CNPJ_157=44555666000190", "nApol_158=APOL-2", "salvarseg"}));
}

TEST(TX2Grupos, CTeChecksLogEachFailureInRedAfterOneEmptyLine) {
    const QStringList veiculo = {"placa_334", "capKG_336", "uf_342", "UF_349", "id"};
    const QStringList impostos = {"cst_609",  "vBC_610",  "pICMS_611",    "vICMS_612",      "cst_613",
                                  "pRedBC_614", "vBC_615", "pICMS_616",   "vICMS_617",      "cst_619",
                                  "vBCSTRet_620", "vICMSSTRet_621", "pICMSSTRet_622", "id"};
    const QVariant n;
    // Thirteen nulls and the key: with cst_609, cst_613 and cst_619 all null no tax message is
    // expected, so the cases that use this row show the vehicle checks alone.
    const QVariantList semImposto = {n, n, n, n, n, n, n, n, n, n, n, n, n, "1"};
    const QString e = "ERRO TAG CTe 123";
    // The tax row is judged by the group whose cst is filled: 609 with columns 610 to 612, 613
    // with 614 to 617, 619 with 620 to 622. An empty text counts as missing like a null, and so
    // does a reduction of 0.00. For vehicles, capacity 1234567 has 7 characters and fails while
    // 123456 passes, and PM and EX fail while sp and an empty state pass. The missing vehicle is
    // only a notice: it is logged in black, without the empty line before it, and the result stays
    // true.
    struct Caso {
        const char *nome;
        QList<QVariantList> veiculos;
        QVariantList imposto;
        bool valido;
        QStringList log; // "V:" red, "P:" black
    } casos[] = {
        {"tudo certo", {{"ABC1D23", "28000", "SP", "PR", "1"}}, {"00", "100.00", "12.00", "12.00", n, n, n, n, n, n, n, n, n, "1"}, true, {}},
        {"sem veículo", {}, semImposto, true, {"P:ERRO CTE: 123. É necessário informar um veículo."}},
        {"veículo: capacidade e os dois estados",
         {{"ABC1D23", "1234567", "PM", "EX", "1"}, {"XYZ9K87", "123456", "sp", "", "2"}},
         semImposto,
         false,
         {"V:", "V:" + e + ".O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres.",
          "V:" + e + ".O campo UF Placa do Veículo ABC1D23 está incorreto.",
          "V:" + e + ".O campo UF do Proprietário do Veículo ABC1D23 está incorreto."}},
        {"ICMS normal sem base, alíquota e valor",
         {{"ABC1D23", "1", "SP", "SP", "1"}},
         {"00", n, "", n, n, n, n, n, n, n, n, n, n, "1"},
         false,
         {"V:", "V:" + e + ".O campo Base de Cálculo ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Alíquota ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Valor Imposto ICMS deverá ser preenchido."}},
        {"redução 0.00 e sem valores",
         {{"ABC1D23", "1", "SP", "SP", "1"}},
         {n, n, n, n, "20", "0.00", n, n, n, n, n, n, n, "1"},
         false,
         {"V:", "V:" + e + ".O campo Alíquota Redução ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Base de Cálculo ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Alíquota ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Valor Imposto ICMS deverá ser preenchido."}},
        {"redução preenchida",
         {{"ABC1D23", "1", "SP", "SP", "1"}},
         {n, n, n, n, "20", "33.33", "66.67", "12.00", "8.00", n, n, n, n, "1"},
         true,
         {}},
        {"ST retido: base, valor e alíquota nessa ordem",
         {{"ABC1D23", "1", "SP", "SP", "1"}},
         {n, n, n, n, n, n, n, n, n, "60", n, n, n, "1"},
         false,
         {"V:", "V:" + e + ".O campo Base de Cálculo ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Valor Imposto ICMS deverá ser preenchido.",
          "V:" + e + ".O campo Alíquota ICMS deverá ser preenchido."}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto v = Linhas(veiculo, c.veiculos);
        auto i = Linhas(impostos, {c.imposto});
        QStringList log;
        // The colour flag becomes a prefix, so one list comparison covers text, colour and order.
        // The empty separator line shows up as a bare "V:" and must appear once, before the first
        // failure.
        const bool valido =
            validarTagsCTe("123", *v, *i, [&](const QString &t, bool vermelho) { log << (vermelho ? "V:" : "P:") + t; });
        EXPECT_EQ(valido, c.valido);
        EXPECT_EQ(log, c.log);
    }
}

TEST(TX2Grupos, CTeRecipientsAreTheTakersBillingEmailsAndAMissingOneIsLogged) {
    const QStringList colunas = {"EMAIL", "CODIGO", "NOME", "id"};
    // The position in this array is the tomador number passed to the call, so the order matters: 0
    // must give Remetente and 4 Tomador.
    const char *papeis[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Tomador"};
    for (int tomador = 0; tomador < 5; ++tomador) {
        SCOPED_TRACE(papeis[tomador]);
        // The middle row has no e-mail, which shows that a gap neither stops the reading of the
        // third row nor leaves an empty item between the commas.
        auto ds = Linhas(colunas, {{"fat@um.com.br", "10", "FRIGORIFICO UM", "1"},
                                   {QVariant(), "20", "FAZENDA DOIS", "2"},
                                   {"nf@tres.com.br", "30", "TRES LTDA", "3"}});
        QStringList log;
        const QString linha = montarEmailDestinatarioCTe(*ds, tomador, [&](const QString &t, bool vermelho) {
            // The three lines for a missing e-mail are all expected in red, so the flag is checked
            // on each call and not stored.
            EXPECT_TRUE(vermelho);
            log << t;
        });
        EXPECT_EQ(linha, "emaildestinatario=fat@um.com.br,nf@tres.com.br");
        const QString papel = papeis[tomador];
        // The second line is the same for the five roles; the first and third carry the role name,
        // and the third also the code and name of the row without an e-mail.
        EXPECT_EQ(log, (QStringList{"Email não enviado ao " + papel,
                                    "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                                    papel + ": 20 - FAZENDA DOIS"}));
    }
}

TEST(TX2Grupos, PaymentCodes16To19WaitForTheNotesDate) {
    const QDate vigencia(2021, 4, 1);
    const QString msg = "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do "
                        "dia 01/04/2021 para o ambiente de Homologação.";
    // The start date itself is already allowed: code 17 is barred on 31/03/2021 and passes on
    // 01/04/2021. Codes 15 and 20 lie just outside the range and pass even before that date.
    struct Caso {
        const char *tpag;
        QDate hoje;
        bool barra;
    } casos[] = {
        {"17", {2021, 3, 31}, true}, {"16", {2021, 3, 31}, true}, {"19", {2021, 3, 31}, true},
        {"17", {2021, 4, 1}, false}, {"17", {2022, 1, 1}, false}, {"15", {2021, 3, 31}, false},
        {"20", {2021, 3, 31}, false}, {"01", {2020, 1, 1}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tpag << " " << c.hoje.toString().toStdString());
        // An empty result means the payment code may be used; otherwise the result is the message
        // to show, with the start date and the environment name in it.
        EXPECT_EQ(validarMeioPagamento(c.tpag, c.hoje, vigencia, "Homologação"), c.barra ? msg : QString());
    }
}
