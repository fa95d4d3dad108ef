// The third party screen: a new row's code and fixed values, the save checks
// in their order, the first save with its kind link, the numeric reference,
// the block history, the references dialog and the vehicle owner's rules.
#include "entities/kinds/thirdparty/TerceiroFixture.h"

#include "entities/kinds/thirdparty/RegrasTerceiro.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;
using entidadeteste::Clica;
using terceiroteste::TelaTerceiro;

namespace {

TEST_F(TelaTerceiro, FirstRowTakesTheEntityIdAndTheFixedValuesAndItsKindLinkOnce) {
    Abre([&](TF_Entidade2_Terceiro *f) {
        EXPECT_TRUE(f->qryFuncionario->IsEmpty());
        EXPECT_TRUE(f->dbeEmpresa->Enabled()) << "the company of a new third party is chosen here";
        // Sets the company and runs its exit step; the code, registration number, address and
        // caption checked below are expected to be in place once it returns, before any save.
        Novo(f);
        data::TQuery *q = f->qryFuncionario.get();
        auto v = [q](const char *c) { return q->FieldByName(QLatin1String(c)).AsString(); };
        EXPECT_EQ(v("CODIGO_FUNCIONARIO"), "9001");
        EXPECT_EQ(v("CODIGO_RE"), "1") << "'R': the company's first";
        EXPECT_EQ(v("ENDERECO"), QStringLiteral("RUA BARÃO DE MELGAÇO")) << "the address comes from the entity";
        EXPECT_EQ(f->Caption(), "Terceiro: 9001 - FRIGORIFICO ALFA LTDA");
        // Walks the same list the rules publish, so a value added there is checked on the screen
        // without touching this test. Texts are compared as text, the rest as integers.
        for (const terceiro::ValorFixo &fixo : terceiro::ValoresNovaLinha()) {
            const data::TField &campo = q->FieldByName(QLatin1String(fixo.coluna));
            if (fixo.valor.typeId() == QMetaType::QString)
                EXPECT_EQ(campo.AsString(), fixo.valor.toString()) << fixo.coluna;
            else
                EXPECT_EQ(campo.AsInteger(), fixo.valor.toInt()) << fixo.coluna;
        }
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // The expected text is TR, A, F, S, N and the name run together. In SQL a null in any part
    // makes the whole concatenation null, so this also proves that none of the six columns was
    // left empty.
    EXPECT_EQ(Valor("SELECT tipo || situacao || sexo || tipo_conta || liberacao_modo || nome FROM "
                    "vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                  .toString(),
              "TRAFSNFRIGORIFICO ALFA LTDA");
    // Adds up as 1 + 1 + 0 + 0. A null flag would make the sum null rather than 2, so the zeros
    // have to be stored, not just left out.
    EXPECT_EQ(Conta("SELECT permite_inf_qtde_ganchos_roman + permite_reabrir_req_produto + cte_permitir_faturar + "
                    "alterar_financeiro_matricula FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001"),
              2)
        << "the two fixed 1s, the rest 0";
    EXPECT_EQ(Vinculos(9001), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_RH.FUNCIONARIO' AND "
                    "chave_tabela = '9001' AND nome_campo = 'INCLUSAO'"),
              1);
    // a change of the stored row: no second link, the company stays
    Abre([&](TF_Entidade2_Terceiro *f) {
        ASSERT_FALSE(f->qryFuncionario->IsEmpty());
        EXPECT_FALSE(f->dbeEmpresa->Enabled());
        EXPECT_EQ(f->Caption(), "Terceiro: 9001 - FRIGORIFICO ALFA LTDA");
        f->qryFuncionario->Edit();
        // The leading zero matters: the number is kept as text, and the stored value is compared
        // with it intact.
        Poe(f, "CNH", "04512345678");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // The link was made by the first save; saving the same row again has to find it and leave it
    // alone.
    EXPECT_EQ(Vinculos(9001), 1);
    EXPECT_EQ(Valor("SELECT cnh FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toString(),
              "04512345678");
}

TEST_F(TelaTerceiro, CodeAndRegistrationOfAnEntityThatIsAlsoStaff) {
    // an employee row already holds the entity's id: the entities' sequence gives the code
    Linha(9001, 9001, "PR", 2, "D");
    const struct {
        const char *modo;
        bool registroIgualCodigo;
    } casos[] = {{"E", true}, {"R", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_re_funcionario = $1", {QString::fromLatin1(c.modo)});
        // Nothing is saved here: `Abre` cancels the pending insert on the way out, so the second
        // mode starts from the same single staff row as the first.
        Abre([&](TF_Entidade2_Terceiro *f) {
            Novo(f, 1);
            const QString codigo = f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString();
            EXPECT_NE(codigo, "9001");
            const QString registro = f->qryFuncionario->FieldByName("CODIGO_RE").AsString();
            EXPECT_EQ(registro, c.registroIgualCodigo ? codigo : QStringLiteral("1"));
        });
    }
}

TEST_F(TelaTerceiro, SaveChecksInTheirOrder) {
    Linha(8001, 9001, "PR", 2, "A");           // an open employment in company 2
    Linha(8002, 9001, "PR", 1, "D");           // a dismissed one in company 1 does not block
    Linha(7001, 9002, "PR", 1, "A", 55);        // another entity's reference
    Linha(7002, 9002, "TR", 1, "A", 0);         // and one stored as 0
    // Gives the entity's own employee rows a reference that no case uses (they use 3, 4, 55 or
    // none), so a refusal over the reference can only come from rows 7001 and 7002.
    testdb::Exec("UPDATE vorna_rh.funcionario SET referencia_numerica = 9 WHERE codigo_funcionario IN (8001, 8002)");
    // One attempt to save: the company and fields to enter, the parameter in force, and either the
    // expected refusal with its dialog type and page, or nullptr for a save. A "%1" in the text
    // stands for the code the new row received, which is not known beforehand.
    struct Caso {
        const char *nome;
        int empresa;
        int parametroMotorista; // OBRIGATORIO_MOTORISTA_CTE of the current company
        std::vector<std::pair<const char *, QVariant>> campos;
        const char *texto; // nullptr: saved
        TMsgDlgType tipo;
        const char *aba;
    };
    // A case has to get past the checks ahead of the one it names: reference 4 is free, and
    // function 20 is not the driver function, which the fixture sets to 10. The case without
    // address also lacks a licence, yet expects the address message, which fixes the order of the
    // two. The PIS pair differs in the check digit alone: weights 3, 2, 9 to 2 over 1701234567 add
    // up to 129, which leaves 8 modulo 11, so 11 - 8 = 3 is valid and 4 is not.
    const Caso casos[] = {
        {"open employment in the same company", 2, 1, {{"REFERENCIA_NUMERICA", 3}},
         "O Funcionário: %1 - FRIGORIFICO ALFA LTDA já cadastrado para empresa 2 - EMPRESA DOIS!", mtInformation,
         "tsDadosPessoais"},
        {"reference of another entity", 1, 1, {{"REFERENCIA_NUMERICA", 55}},
         "A Referência Numérica 55 ,  já está cadastrada para o funcionário: 7001 - OUTRA PESSOA!", mtInformation,
         "tsDadosPessoais"},
        {"empty reference is 0", 1, 1, {},
         "A Referência Numérica 0 ,  já está cadastrada para o funcionário: 7002 - OUTRA PESSOA!", mtInformation,
         "tsDadosPessoais"},
        {"driver without address, before the licence", 1, 1,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 10}, {"ENDERECO", ""}},
         "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!",
         mtInformation, "tsIdentificacao"},
        {"driver without licence", 1, 1, {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 10}},
         "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!",
         mtInformation, "tsDocumentos"},
        {"driver without address when the parameter is 0", 1, 0,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 10}, {"ENDERECO", ""}}, nullptr, mtInformation, ""},
        {"another function needs no licence", 1, 1, {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 20}}, nullptr,
         mtInformation, ""},
        {"disability without type", 1, 1,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 20}, {"DEFICIENTE_FISICO", 1}},
         "Informar o Tipo da Deficiência !", mtInformation, "tsDadosPessoais"},
        {"invalid PIS", 1, 1,
         {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 20}, {"NUMERO_PIS", "170.12345.67-4"}},
         "Número do PIS/PASEP Inválido!", mtError, "tsDocumentos"},
        {"unknown insurer", 1, 1, {{"REFERENCIA_NUMERICA", 4}, {"CODIGO_FUNCAO", 20}, {"ID_SEGURADORA", 99}},
         "ATENÇÃO! Seguradora não localizada. Por favor verifique.", mtError, "tsDocumentos"},
        {"valid PIS, known insurer, disability with its type", 1, 1,
         {{"REFERENCIA_NUMERICA", 4},
          {"CODIGO_FUNCAO", 20},
          {"NUMERO_PIS", "170.12345.67-3"},
          {"ID_SEGURADORA", 1},
          {"DEFICIENTE_FISICO", 1},
          {"TIPO_DEFICIENCIA", 2}},
         nullptr, mtInformation, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes just the third party row an earlier accepted case stored. The employee rows
        // seeded above have to survive, since the first cases depend on them.
        testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE tipo = 'TR' AND id_entidade = 9001");
        // An accepted case also leaves its kind link behind, which would break the count of 0
        // expected after a later refusal.
        testdb::Exec("DELETE FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9001 AND id_tipo_entidade IN "
                     "(SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 10)");
        testdb::Exec("DELETE FROM vorna_ven.parametros");
        // Each company gets the same value, so the case does not depend on which one is current.
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, obrigatorio_motorista_cte) SELECT "
                     "codigo_empresa, $1 FROM vorna_fis.empresa",
                     {c.parametroMotorista});
        // Comes last in the preparation, so that the seeding itself cannot show up in the "nothing
        // written" check.
        testdb::Exec("DELETE FROM vorna.parametro_log");
        QString codigo;
        Abre([&](TF_Entidade2_Terceiro *f) {
            Novo(f, c.empresa);
            // Kept outside the lambda because the stored row is looked up by this code after the
            // screen is gone. It differs from 9001, which cannot be reused while the entity has
            // employee rows.
            codigo = f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString();
            // Has to follow `Novo`, which fills the address from the entity; the cases that need
            // it empty overwrite it here.
            for (const auto &[campo, valor] : c.campos)
                Poe(f, campo, valor);
            const bool deficiente = f->qryFuncionario->FieldByName("DEFICIENTE_FISICO").AsInteger() != 0;
            EXPECT_EQ(f->cbTipoDeficiencia->Visible(), deficiente) << "the type's list follows the box";
            // Starts from one known page, so a refusal expected on tsDocumentos or tsDadosPessoais
            // has to bring that page forward itself.
            f->PageControl1->SetActivePage(f->tsIdentificacao);
            // Drops anything shown while the row was being filled in, so that the count of exactly
            // one message below covers the save alone.
            dlg.ClearMessages();
            const bool gravou = Clica(f->B_Grava);
            if (!c.texto) {
                EXPECT_TRUE(gravou) << dlg.Texts().join(" | ").toStdString();
                // Leaves the lambda only; the screen is then closed and the row count after `Abre`
                // still runs.
                return;
            }
            EXPECT_FALSE(gravou);
            ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join(" | ").toStdString();
            const QString texto = QString::fromUtf8(c.texto);
            // The text is filled in only where it has a placeholder; the others are compared as
            // they stand.
            EXPECT_EQ(dlg.Last().text, texto.contains("%1") ? texto.arg(codigo) : texto);
            EXPECT_EQ(dlg.Last().type, c.tipo);
            if (*c.aba) {
                EXPECT_EQ(f->PageControl1->ActivePage()->Name(), QLatin1String(c.aba));
            }
            EXPECT_TRUE(f->Editando()) << "the refused row stays in editing";
        });
        // The refused row was cancelled when the screen closed, so a count of 1 here would mean
        // that the save had written before it finished checking.
        const int gravadas = Conta("SELECT count(*) FROM vorna_rh.funcionario WHERE codigo_funcionario = $1", {codigo});
        EXPECT_EQ(gravadas, c.texto ? 0 : 1);
        if (c.texto) {
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0) << "nothing written on a refusal";
            EXPECT_EQ(Vinculos(9001), 0);
        }
    }
    // Reads what the last case stored, so that case must stay last or this value of 2 has to move
    // with it.
    EXPECT_EQ(Valor("SELECT tipo_deficiencia FROM vorna_rh.funcionario WHERE tipo = 'TR' AND id_entidade = 9001")
                  .toInt(),
              2);
}

TEST_F(TelaTerceiro, VehicleOwnerNeedsTheMothersNameAndIsToldOfMissingReferences) {
    Entidade(9003);
    Linha(9003, 9003, "TR", 1, "A", 7);
    // Without the link the screen would open empty, and the check for an existing row below would
    // stop the lambda.
    Vinculo(9003);
    Abre([&](TF_Entidade2_Terceiro *f) {
        ASSERT_FALSE(f->qryFuncionario->IsEmpty());
        f->qryFuncionario->Edit();
        // Any change will do: it gives the save something to write, so that the mother's name is
        // what holds it back.
        Poe(f, "CNH", "1");
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(dlg.Texts(), QStringList{"É Necessário Informar o Nome da Mãe!"});
        EXPECT_EQ(dlg.Last().type, mtError);
        Poe(f, "NOME_MAE", "MARIA");
        // Cleared before the save and not after it: the list read once `Abre` returns holds
        // whatever was said from here on, including the messages of the close.
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // no reference of either kind: both reported on close, and it closes
    EXPECT_EQ(dlg.Texts(),
              (QStringList{"É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!",
                           "É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!"}));
    EXPECT_EQ(Valor("SELECT nome_mae FROM vorna_rh.funcionario WHERE codigo_funcionario = 9003").toString(), "MARIA");
    // a firm that owns no vehicle hears nothing
    Entidade(9001);
    Linha(9001, 9001, "TR", 1, "A", 8);
    Vinculo(9001);
    // The two reminders from the owner's screen are still in the list and have to go before
    // silence can be tested.
    dlg.ClearMessages();
    Abre([](TF_Entidade2_Terceiro *f) { EXPECT_FALSE(f->qryFuncionario->IsEmpty()); });
    EXPECT_TRUE(dlg.Texts().isEmpty()) << dlg.Texts().join(" | ").toStdString();
}

TEST_F(TelaTerceiro, ReferencesDialogAddsChangesAndDeletesAtOnce) {
    Entidade(9003);
    Linha(9003, 9003, "TR", 1, "A", 7);
    // Stored up front, so that the owner's rule on the mother's name has nothing to report and the
    // references are the only subject.
    testdb::Exec("UPDATE vorna_rh.funcionario SET nome_mae = 'MARIA' WHERE codigo_funcionario = 9003");
    Vinculo(9003);
    testdb::Exec("DELETE FROM vorna.parametro_log");
    // Gives one "kind:name:phone" entry per reference in key order, so a single comparison covers
    // count, order and content. The coalesce is needed because a null phone would make its entry
    // null, and string_agg leaves nulls out.
    const char *lidas = "SELECT string_agg(referencia || ':' || nome || ':' || coalesce(fone1, ''), ',' ORDER BY "
                        "id_funcionario_referencia) FROM vorna_rh.funcionario_referencia WHERE codigo_funcionario = 9003";
    // The dialog handler reads these when a dialog opens, so they are set before each click. An
    // empty one leaves its field as the dialog offers it.
    QString nome, tipo;
    dialogo = [&](TCustomForm *form) {
        auto *r = dynamic_cast<TF_Entidade2_Funcionario_Referencias *>(form);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Caption(), "Detalhes da Referência");
        data::TDataSet *q = r->MainTable;
        if (!nome.isEmpty()) q->FieldByName("NOME").SetAsString(nome);
        if (!tipo.isEmpty()) q->FieldByName("REFERENCIA").SetAsString(tipo);
        q->FieldByName("FONE1").SetAsString("65 3322-1000");
        EXPECT_TRUE(Clica(r->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    };
    Abre([&](TF_Entidade2_Terceiro *f) {
        nome = "JOAO VIZINHO";
        f->ReferenciaClick(true); // 'P' by default
        nome = "POSTO BR";
        tipo = "C";
        f->ReferenciaClick(true);
        EXPECT_EQ(f->qryReferencias->RecordCount(), 2);
        // Read from the database while the staff screen is still open and has saved nothing: the
        // dialog's own save is what stored both rows.
        EXPECT_EQ(Valor(lidas).toString(), "P:JOAO VIZINHO:65 3322-1000,C:POSTO BR:65 3322-1000");
        // Puts the cursor on the row that the next `ReferenciaClick(false)` is to change; with
        // true it would add one.
        ASSERT_TRUE(f->qryReferencias->Locate("NOME", "JOAO VIZINHO"));
        EXPECT_EQ(f->qryReferencias->FieldByName("DESCRICAO_REFERENCIA").AsString(), "Pessoal");
        nome = "JOAO DA SILVA";
        // Still 'C' from the second reference; left set, the handler would turn the personal
        // reference into a commercial one.
        tipo.clear();
        f->ReferenciaClick(false);
        EXPECT_EQ(Valor(lidas).toString(), "P:JOAO DA SILVA:65 3322-1000,C:POSTO BR:65 3322-1000");
        // The delete button also acts on the current row, so the cursor has to be moved to the one
        // meant to go.
        ASSERT_TRUE(f->qryReferencias->Locate("NOME", "POSTO BR"));
        EXPECT_EQ(f->qryReferencias->FieldByName("DESCRICAO_REFERENCIA").AsString(), "Comercial");
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_ExcluiReferencia));
        EXPECT_TRUE(dlg.Texts().isEmpty()) << "deleted without a question";
        EXPECT_EQ(Valor(lidas).toString(), "P:JOAO DA SILVA:65 3322-1000");
    });
    // the commercial one is missing again
    EXPECT_EQ(dlg.Texts(),
              QStringList{"É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!"});
    // Equal counts mean that no log line belongs to another table. Two empty counts would be equal
    // as well, which is why the next check asks for at least one line.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = "
                    "'VORNA_RH.FUNCIONARIO_REFERENCIA'"),
              Conta("SELECT count(*) FROM vorna.parametro_log"))
        << "only the references were written";
    EXPECT_GT(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

TEST_F(TelaTerceiro, BlockHistoryNewestFirstAndTheCurrentSituation) {
    Linha(9001, 9001, "TR", 1, "A", 7);
    Vinculo(9001);
    // Row 3 belongs to another entity and must not be listed. Row 4 has the latest date and no
    // situation, so it checks the order and the description of an empty value at once.
    testdb::Exec(
        "INSERT INTO vorna_fis.historico_bloqueio_transporte (id_historico_bloqueio_transp, id_entidade, "
        "data_historico_bloqueio, data_criacao, usuario_criacao, situacao, motivo) VALUES "
        "(1, 9001, TIMESTAMP '2026-10-03 08:00:00', TIMESTAMP '2026-10-03 08:02:11', 'OPERADOR', 'B', 'CNH vencida'), "
        "(2, 9001, TIMESTAMP '2026-10-10 14:30:00', TIMESTAMP '2026-10-10 14:31:40', 'OPERADOR', 'D', 'Renovada'), "
        "(3, 9002, TIMESTAMP '2026-10-11 14:30:00', NULL, 'OPERADOR', 'B', 'De outra entidade'), "
        "(4, 9001, TIMESTAMP '2026-12-05 07:45:00', NULL, 'OPERADOR', NULL, 'Sem situação')");
    const struct {
        const char *situacao;
        const char *descricao;
    } casos[] = {{"D", "Desbloqueado"}, {"B", "Bloqueado"}, {nullptr, "Bloqueado"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        // A nullptr case is stored as a real null, not as empty text, and is still expected to
        // read as blocked.
        testdb::Exec("UPDATE vorna_rh.funcionario SET situacao_bloqueio = $1 WHERE codigo_funcionario = 9001",
                     {c.situacao ? QVariant(QString::fromLatin1(c.situacao)) : QVariant()});
        Abre([&](TF_Entidade2_Terceiro *f) {
            EXPECT_EQ(f->dbeDescricaoBloqueio->Text(), QString::fromUtf8(c.descricao));
            data::TQuery *h = f->qryHistorico.get();
            QStringList linhas;
            for (h->First(); !h->Eof(); h->Next())
                linhas << h->FieldByName("ID_HISTORICO_BLOQUEIO_TRANSP").AsString() + ":" +
                              h->FieldByName("DESCRICAO_SITUACAO").AsString();
            // By date this is 5 December, 10 October and 3 October. The list ignores the row's
            // current situation, so it is the same in all three cases.
            EXPECT_EQ(linhas, (QStringList{"4:Bloqueado", "2:Desbloqueado", "1:Bloqueado"}));
            EXPECT_TRUE(f->grdHistorico->ReadOnly());
        });
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fis.historico_bloqueio_transporte"), 4) << "only shown";
}

TEST_F(TelaTerceiro, NextNumericReferenceIsTheLowestFree) {
    // References 1, 2, 4 and 4 are spread over both types and both companies. Looking at company 1
    // alone would see just 1 and answer 2; looking at 'TR' alone would see just 2 and answer 1.
    // The answer 3 needs them together.
    Linha(7001, 9002, "PR", 1, "A", 1);
    Linha(7002, 9002, "TR", 2, "A", 2);
    Linha(7003, 9002, "PR", 2, "D", 4);
    Linha(7004, 9002, "PR", 2, "D", 4);
    Abre([&](TF_Entidade2_Terceiro *f) {
        Novo(f);
        // The button puts the number in the field of the pending row; the save that follows has to
        // accept it as free.
        Clica(f->sbReferencia);
        EXPECT_EQ(f->qryFuncionario->FieldByName("REFERENCIA_NUMERICA").AsString(), "3");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    EXPECT_EQ(Valor("SELECT referencia_numerica FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toInt(),
              3);
}

TEST_F(TelaTerceiro, InactiveEntityIsReadOnly) {
    Entidade(9002);
    // The entity gets a stored, linked row, so the controls are tested with a record on screen and
    // not merely because there is nothing to edit.
    Linha(9002, 9002, "TR", 1, "A", 7);
    Vinculo(9002);
    Abre([&](TF_Entidade2_Terceiro *f) {
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
        // Either way of locking the field is accepted, disabled or read only.
        EXPECT_FALSE(f->dbeReferencia->Enabled() && !f->dbeReferencia->ReadOnly());
        EXPECT_FALSE(f->B_AdicionaReferencia->Enabled());
        EXPECT_FALSE(f->B_AdicionaArquivo->Enabled());
    });
}

} // namespace

namespace {

// The row the lookup dialog offers whose `coluna` holds `valor` is chosen.
class Pesquisas : public TelaTerceiro {
protected:
    void SetUp() override {
        TelaTerceiro::SetUp();
        // Remembers whether this fixture made the shared lookup form, because TearDown may free it
        // only in that case.
        criou = F_PesquisaGlobal == nullptr;
        if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
        // Ids and codes differ here (32 against '701'), which lets the test tell the stored key
        // from the code the user searches by.
        testdb::Exec("DELETE FROM vorna_rh.categoria_trabalhador");
        testdb::Exec("INSERT INTO vorna_rh.categoria_trabalhador (id_categoria_trabalhador, codigo, descricao) VALUES "
                     "(31, '101', 'Empregado geral'), (32, '701', 'Contribuinte individual')");
        testdb::Exec("INSERT INTO vorna_rh.estado_civil (id_estado_civil, codigo_estado_civil, descricao) VALUES "
                     "(7, '7', 'Casado') ON CONFLICT DO NOTHING");
        // Runs for each dialog other than the screen itself, and reads `coluna` and `valor` at
        // that moment, so a test sets both before its click. When no row matches, the result is
        // left alone and nothing counts as chosen.
        dialogo = [this](TCustomForm *form) {
            auto *p = dynamic_cast<TF_PesquisaGlobal *>(form);
            ASSERT_NE(p, nullptr);
            if (p->Query->Locate(coluna, valor)) p->SetModalResult(mrOk);
        };
    }
    void TearDown() override {
        // Goes before the base TearDown, which frees the data module. The pointer is also reset,
        // so the next SetUp sees that the form has to be created again.
        if (criou) FreeAndNil(F_PesquisaGlobal);
        TelaTerceiro::TearDown();
    }
    bool criou = false;
    QString coluna;
    QVariant valor;
};

TEST_F(Pesquisas, ALookupFillsTheCodeAndItsDescription) {
    // Each case names the button, the lookup column and value to search for, then the field that
    // receives the key and the one that receives the description. The category shows the
    // difference: searching '701' has to leave 32 in the field.
    const struct {
        const char *botao, *coluna;
        QVariant valor;
        const char *campo, *codigo, *descricao, *texto;
    } casos[] = {
        {"sbCODIGO_FUNCAO", "Código", 10, "CODIGO_FUNCAO", "10", "DESCRICAO_FUNCAO", "Motorista"},
        {"sbCODIGO_ESTADO_CIVIL", "Código", "7", "CODIGO_ESTADO_CIVIL", "7", "DESCRICAO_ESTADO_CIVIL", "Casado"},
        {"sbID_CATEGORIA_TRABALHADOR", "Código", "701", "ID_CATEGORIA_TRABALHADOR", "32", "DESCRICAO_CATEGORIA",
         "Contribuinte individual"},
        {"sbID_SEGURADORA", "Código", 1, "ID_SEGURADORA", "1", "NOME_SEGURADORA", "SEGURADORA CERRADO"},
    };
    Abre([&](TF_Entidade2_Terceiro *f) {
        Novo(f);
        for (const auto &c : casos) {
            SCOPED_TRACE(c.botao);
            coluna = QString::fromUtf8(c.coluna);
            valor = c.valor;
            auto *b = f->Find<TSpeedButton>(QLatin1String(c.botao));
            ASSERT_NE(b, nullptr);
            // The lookup is modal and the handler answers it, so the fields are already filled
            // when the click returns.
            b->Click();
            EXPECT_EQ(f->qryFuncionario->FieldByName(QLatin1String(c.campo)).AsString(), QLatin1String(c.codigo));
            EXPECT_EQ(f->qryFuncionario->FieldByName(QLatin1String(c.descricao)).AsString(), QString::fromUtf8(c.texto));
        }
        // nothing chosen: the field stays
        valor = 999;
        // `coluna` is still "Código" from the last case, and the seeded functions are 10 and 20,
        // so 999 finds nothing and the earlier choice has to remain.
        f->Find<TSpeedButton>(QStringLiteral("sbCODIGO_FUNCAO"))->Click();
        EXPECT_EQ(f->qryFuncionario->FieldByName("CODIGO_FUNCAO").AsString(), "10");
        // Function 10 is the driver function and no licence was entered, yet the save is expected
        // to pass: the fixture leaves vorna_ven.parametros empty, so no parameter demands the
        // driver's data.
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    // The civil status is chosen by its code but stored as id_estado_civil; in the seeded row both
    // are 7.
    EXPECT_EQ(Valor("SELECT codigo_funcao || ';' || id_estado_civil || ';' || id_categoria_trabalhador || ';' || "
                    "id_seguradora FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                  .toString(),
              "10;7;32;1");
}

} // namespace
