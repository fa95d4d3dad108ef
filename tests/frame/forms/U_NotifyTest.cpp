// Notification rows: the composer writes one VORNA.NOTIFICACAO row per checked
// recipient with its attachments, saves the new addresses of the entities,
// reports what it could not write, and keeps line breaks out of the subject.
#include "frame/FrameFixture.h"
#include "frame/forms/U_Notify.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test begins with two entities: 9101 with a financial (FI) address and one of another kind
// (CO), and 9102 with none. Many expectations rest on this difference. The notification tables are
// emptied, so a test can count all their rows, and the file to attach is a fresh one in a
// temporary directory.
class Notification : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        // Dependent rows go first: attachments before notices, addresses before entities.
        frametest::Sql(host, "DELETE FROM VORNA.NOTIFICACAO_ANEXO");
        frametest::Sql(host, "DELETE FROM VORNA.NOTIFICACAO");
        frametest::Sql(host, "DELETE FROM VORNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (9101, 9102)");
        frametest::Sql(host, "DELETE FROM VORNA_VEN.ENTIDADE WHERE ID_ENTIDADE IN (9101, 9102)");
        frametest::Sql(host, "DELETE FROM VORNA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 1");
        frametest::Sql(host, "INSERT INTO VORNA.PROCESSO_NOTIFICACAO VALUES (1, 'Financeiro', 'financeiro@vorna.com.br')");
        frametest::Sql(host, "INSERT INTO VORNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) VALUES"
                             " (9101, 501, 'Frigorífico Alfa Ltda', '11222333000181'),"
                             " (9102, 502, 'Casa de Carnes Beta', '52998224725')");
        frametest::Sql(host, "INSERT INTO VORNA_VEN.ENTIDADE_EMAIL VALUES (nextval('vorna_ven.sq_entidade_email'), 9101, 'FI',"
                             " 'contas@alfa.com.br'), (nextval('vorna_ven.sq_entidade_email'), 9101, 'CO', 'vendas@alfa.com.br')");
        ASSERT_TRUE(dir.isValid());
        anexo = dir.filePath("boleto 123.pdf");
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the content holds a zero byte, at which a plain string would
        // end. 20 counts the 19 characters and the literal's closing zero; the attachment check
        // further down compares the same 20 bytes.
        f.write(QByteArray("%PDF-1.4\n\x00\x01\x02 boleto", 20));
        f.close();

        for (int id : {9101, 9102}) {
            auto e = std::make_shared<TEntidade>();
            e->idEntidade = id;
            e->adicionarTag("<NOME>", id == 9101 ? "Alfa" : "Beta");
            // The attachment tag starts out empty; its text is known only when a notice is written
            // with its files.
            e->adicionarTag("<LISTA_ANEXO>", "");
            entidades.Add(QString::number(id), e);
        }
        // The form is created last, when the data module already has its connection and the rows
        // exist.
        tela = ui::CreateForm<TF_Notify>(nullptr);
    }
    void TearDown() override {
        // The form goes before the base class frees the data module and closes the connection.
        ui::FreeAndNil(tela);
        DataBaseFixture::TearDown();
    }
    // Describes a file the way the form expects it: bare name, full path and formatted size. The
    // content is not read here, so a file can still disappear before sending.
    TAnexo Anexo(const QString &path) {
        TAnexo a;
        a.nomeArquivo = QFileInfo(path).fileName();
        a.caminhoArquivo = path;
        a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(path);
        return a;
    }
    QTemporaryDir dir;
    QString anexo;
    TListaEntidades entidades;
    TF_Notify *tela = nullptr;
};

} // namespace

TEST_F(Notification, TwoRecipientsAndOneAttachmentWriteTheRowsAsLaidOut) {
    ui::ScriptedDialogs dlg;
    // The last argument decides the room left for the message: its box is 248 high with true, and
    // 378 with false in the next test.
    tela->gerenciarNotificacoes(1, "VORNA_FIN.TITULO_RECEBER", entidades, 1, true);
    // The sender comes from the row of process 1 that SetUp inserts.
    EXPECT_EQ(tela->cmbRemetente->KeyValue().toString(), "financeiro@vorna.com.br");
    EXPECT_EQ(tela->meMensagens->Height(), 248);
    data::TQuery *d = tela->qryDestinatario;
    ASSERT_EQ(d->RecordCount(), 2);
    d->First();
    EXPECT_EQ(d->FieldByName("RAZAO_SOCIAL").AsString(), QStringLiteral("Frigorífico Alfa Ltda"));
    EXPECT_EQ(d->FieldByName("EMAIL").AsString(), "contas@alfa.com.br");   // only the financial kind
    d->Next();
    // An entity without an address is listed all the same, with an empty field for the user to
    // fill in.
    EXPECT_TRUE(d->FieldByName("EMAIL").IsNull());
    d->Edit();
    // Two addresses share one field, separated by a semicolon. The capitals are deliberate: the
    // notice keeps them, while the address saved for the entity is in lower case.
    d->FieldByName("EMAIL").SetAsString("Compras@Beta.com.br;financeiro@beta.com.br");
    d->Post();

    ASSERT_TRUE(tela->adicionarAnexo(Anexo(anexo), 0));
    EXPECT_FALSE(tela->adicionarAnexo(Anexo(anexo), 0));   // the same name again
    EXPECT_EQ(dlg.Last().text, QStringLiteral("ATENÇÃO: O Arquivo \" boleto 123.pdf\" já foi anexado. Por favor verifique."));
    TAnexo maiusculo = Anexo(anexo);
    maiusculo.nomeArquivo = "BOLETO 123.PDF";   // names compare without regard to case
    EXPECT_FALSE(tela->adicionarAnexo(maiusculo, 0));
    EXPECT_EQ(tela->listaAnexos->Count(), 1);
    // The refusals above are cleared so that the list checked after sending holds only the
    // question and the outcome.
    dlg.ClearMessages();

    // The line break in the subject must turn into a single space, leaving the rest as plain text
    // on the same line.
    tela->edtAssunto->SetText("Títulos em aberto - <NOME>\r\nBcc: todos@fora.com");
    // The tags are written in lower case although they were registered in upper case; both must
    // still be replaced. The bare line feed is stored as a carriage return and line feed.
    tela->meMensagens->SetText("Prezado <nome>,\nseguem os arquivos: <lista_anexo>");
    // The answer must be set before the click, because the question is asked while the click is
    // being handled.
    dlg.Answer(ui::mrYes);
    tela->btnEnviar->Click();
    ASSERT_EQ(dlg.Texts(), (QStringList{"Deseja Enviar as Notificações?", "Notificações Geradas com Sucesso!"}));

    // Ordering by key puts 9101 in rows[0] and 9102 in rows[1]. The creation time is compared with
    // the clock on the server, so the test machine's clock plays no part; a minute of difference
    // is allowed.
    const auto rows = testdb::Rows(
        "SELECT ID_PROCESSO_NOTIFICACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO,"
        "       TABELA, CHAVE, CODIGO_EMPRESA, ID_NOTIFICACAO, abs(extract(epoch FROM DATA_CRIACAO - LOCALTIMESTAMP)) < 60"
        "  FROM VORNA.NOTIFICACAO ORDER BY CHAVE");
    ASSERT_EQ(rows.size(), 2);
    const QVariantList &a = rows[0], &b = rows[1];
    EXPECT_EQ(a[0].toString(), "1");
    // The connection was opened as "operador"; the user is stored in upper case.
    EXPECT_EQ(a[1].toString(), "OPERADOR");
    EXPECT_EQ(a[2].toString(), "E");
    EXPECT_EQ(a[3].toString(), "financeiro@vorna.com.br");
    EXPECT_EQ(a[4].toString(), "contas@alfa.com.br");
    EXPECT_EQ(a[5].toString(), QStringLiteral("Títulos em aberto - Alfa Bcc: todos@fora.com"));   // one header line
    EXPECT_EQ(a[6].toString(), "Prezado Alfa,\r\nseguem os arquivos: boleto 123.pdf");
    EXPECT_EQ(a[7].toString(), "0");
    EXPECT_EQ(a[8].toString(), "VORNA_FIN.TITULO_RECEBER");
    EXPECT_EQ(a[9].toString(), "9101");
    EXPECT_EQ(a[10].toString(), "1");
    EXPECT_EQ(a[12].toString(), "t");
    EXPECT_EQ(b[4].toString(), "Compras@Beta.com.br;financeiro@beta.com.br");
    EXPECT_EQ(b[5].toString(), QStringLiteral("Títulos em aberto - Beta Bcc: todos@fora.com"));
    EXPECT_EQ(b[9].toString(), "9102");
    EXPECT_NE(a[11], b[11]);

    // One attached file gives one row per notice. The bytes are fetched as hex so that the zero
    // byte survives the trip as text.
    const auto anexos = testdb::Rows(
        "SELECT A.ID_NOTIFICACAO, A.NOME_ARQUIVO, encode(A.ANEXO, 'hex') FROM VORNA.NOTIFICACAO_ANEXO A"
        "  JOIN VORNA.NOTIFICACAO N ON N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY N.CHAVE");
    ASSERT_EQ(anexos.size(), 2);
    EXPECT_EQ(anexos[0][0], a[11]);
    EXPECT_EQ(anexos[1][0], b[11]);
    for (const auto &r : anexos) {
        EXPECT_EQ(r[1].toString(), "boleto 123.pdf");
        EXPECT_EQ(r[2].toString(), QString(QByteArray("%PDF-1.4\n\x00\x01\x02 boleto", 20).toHex()));
    }
    // The new addresses were kept for the entity, in lower case, as financial.
    EXPECT_EQ(testdb::Rows("SELECT TIPO_MAIL, EMAIL FROM VORNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 9102 ORDER BY EMAIL"),
              (QList<QVariantList>{{"FI", "compras@beta.com.br"}, {"FI", "financeiro@beta.com.br"}}));
    // 9101 was sent to an address it already had, so its count stays at two.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM VORNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 9101").toInt(), 2);
}

TEST_F(Notification, CancelledOrInvalidWritesNothing) {
    ui::ScriptedDialogs dlg;
    tela->gerenciarNotificacoes(1, "VORNA_VEN.ENTIDADE", entidades, 1, false);
    EXPECT_EQ(tela->meMensagens->Height(), 378);
    tela->edtAssunto->SetText("Aviso");
    tela->meMensagens->SetText("Mensagem");
    // Declining ends the attempt at the question: although 9102 has no address, no warning about
    // it appears.
    dlg.Answer(ui::mrNo);
    tela->btnEnviar->Click();
    EXPECT_EQ(dlg.Texts(), QStringList{"Deseja Enviar as Notificações?"});

    // The second recipient has no address: the list is refused with his key and name.
    dlg.ClearMessages();
    dlg.Answer(ui::mrYes);
    tela->btnEnviar->Click();
    EXPECT_EQ(dlg.Last().text, QStringLiteral("É Necessário informar o Email para a Entidade: 9102 - Casa de Carnes Beta!"));
    EXPECT_EQ(dlg.Last().type, ui::mtWarning);

    // Nobody checked.
    dlg.ClearMessages();
    // The handlers are called directly with no sender. Unchecking everybody and then inverting
    // must leave the first recipient checked again.
    tela->b_DesmarcarTodosClick(nullptr);
    dlg.Answer(ui::mrYes);
    tela->btnEnviar->Click();
    EXPECT_EQ(dlg.Last().text, QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    tela->b_InverterSelecaoClick(nullptr);
    tela->qryDestinatario->First();
    EXPECT_EQ(tela->qryDestinatario->FieldByName("SELECIONADO").AsInteger(), 1);
    // None of the three attempts may leave a row behind.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM VORNA.NOTIFICACAO").toInt(), 0);
}

TEST_F(Notification, AttachmentsPerEntityAndFailuresAreReported) {
    ui::ScriptedDialogs dlg;
    tela->gerenciarNotificacoes(3, "VORNA_FIN.TITULO_PAGAR", entidades, 2, true);
    const QString so9102 = dir.filePath("extrato.txt");
    {
        QFile f(so9102);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("extrato");
    }
    ASSERT_TRUE(tela->adicionarAnexo(Anexo(anexo), 0));
    // The second argument says whom a file is for: 0 means all entities, an entity's number only
    // that one. So 9101 gets one file and 9102 gets both.
    ASSERT_TRUE(tela->adicionarAnexo(Anexo(so9102), 9102));
    // The notices are built by hand and passed to notificar directly, without the form's question
    // or its address checks.
    TListaNotificacoes lista;
    for (int i = 0; i < entidades.Count(); ++i) {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = entidades.Nome(i);
        n->nome = "Entidade " + entidades.Nome(i);
        n->remetente = "rotina@vorna.com.br";
        n->destinatario = "dest" + entidades.Nome(i) + "@cliente.com.br";
        n->assunto = "Anexos";
        n->mensagem = "Arquivos: <LISTA_ANEXO>";
        n->idProcesso = 3;
        n->codigoEmpresa = 2;
        n->tabela = "VORNA_FIN.TITULO_PAGAR";
        n->Entidade = entidades.Items(i);
        // Each notice receives the complete list of files. Choosing those that belong to its
        // entity is left to notificar, as the names in the stored messages show.
        for (int k = 0; k < tela->listaAnexos->Count(); ++k) n->ListaAnexos.Add(tela->listaAnexos->Nome(k), tela->listaAnexos->Items(k));
        lista.Add(entidades.Nome(i), n);
    }
    EXPECT_TRUE(tela->notificar(lista));
    EXPECT_EQ(testdb::Rows("SELECT N.CHAVE, N.MENSAGEM, string_agg(A.NOME_ARQUIVO, ',' ORDER BY A.NOME_ARQUIVO)"
                           "  FROM VORNA.NOTIFICACAO N JOIN VORNA.NOTIFICACAO_ANEXO A ON A.ID_NOTIFICACAO = N.ID_NOTIFICACAO"
                           " GROUP BY N.CHAVE, N.MENSAGEM ORDER BY N.CHAVE"),
              (QList<QVariantList>{{"9101", "Arquivos: boleto 123.pdf", "boleto 123.pdf"},
                                   {"9102", "Arquivos: boleto 123.pdf; extrato.txt", "boleto 123.pdf,extrato.txt"}}));

    // A file gone before sending: the notice of the first entity stays without
    // it, the second is written whole, and the outcome says it failed.
    frametest::Sql(host, "DELETE FROM VORNA.NOTIFICACAO_ANEXO");
    frametest::Sql(host, "DELETE FROM VORNA.NOTIFICACAO");
    QFile::remove(anexo);
    dlg.ClearMessages();
    EXPECT_FALSE(tela->notificar(lista));
    // The missing file is meant for both entities, so there are two failures. Both notices remain,
    // yet no attachment row does, not even for extrato.txt, which still exists.
    ASSERT_EQ(tela->falhas.size(), 2);
    EXPECT_TRUE(dlg.Messages().at(0).text.startsWith("Erro ao gerar Notificação. Erro: "));
    EXPECT_EQ(dlg.Messages().at(0).type, ui::mtError);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM VORNA.NOTIFICACAO").toInt(), 2);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM VORNA.NOTIFICACAO_ANEXO").toInt(), 0);

    // With nothing to send the answer is false as well.
    TListaNotificacoes vazia;
    EXPECT_FALSE(tela->notificar(vazia));
}

TEST(NotificationRules, AddressesSizesAndVariables) {
    struct Caso { const char *email; bool ok; };
    const Caso casos[] = {{"a@b.com", false},          // 7 characters
                          {"ab@c.com", true},          {"joao.silva@empresa.com.br", true},
                          {"joao@@empresa.com", false}, {"joao@empresa", false},
                          {".joao@empresa.com", false}, {"joao@empresa.com.", false},
                          {"joao.@empresa.com", false}, {"joao@.empresa.com", false},
                          {"joão@empresa.com", false},  {"joao;x@empresa.com", false}};
    for (const Caso &c : casos) EXPECT_EQ(TF_Notify::ValidaEnderecoEmail(QString::fromUtf8(c.email)), c.ok) << c.email;

    // A unit applies only above its limit: 1024 is still given in bytes, while 1536 / 1024 gives
    // "1,5 Kb". At most two decimals show, with a comma, and trailing zeros are left out, so one
    // byte over two gigabytes still reads "2 Gb".
    EXPECT_EQ(TF_Notify::FormataTamanhoArquivo(512), "512 bytes");
    EXPECT_EQ(TF_Notify::FormataTamanhoArquivo(1024), "1024 bytes");
    EXPECT_EQ(TF_Notify::FormataTamanhoArquivo(1536), "1,5 Kb");
    EXPECT_EQ(TF_Notify::FormataTamanhoArquivo(3 * 1048576 + 1048576 / 4), "3,25 Mb");
    EXPECT_EQ(TF_Notify::FormataTamanhoArquivo(2LL * 1073741824 + 1), "2 Gb");
    // A missing file gives -1, which cannot be confused with an empty one.
    EXPECT_EQ(TF_Notify::TamanhoArquivoBytes("/nao/existe.pdf"), -1);

    TEntidade e;
    e.adicionarTag("<NOME>", "Alfa");
    e.adicionarTag("<VALOR>", "1.234,56");
    // Tags match without regard to case and at every occurrence; one that is not in the list stays
    // as written.
    EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem(e.ListaTags, "Sr. <nome>: <Valor> e <VALOR>; <outro>"),
              "Sr. Alfa: 1.234,56 e 1.234,56; <outro>");
}

TEST_F(Notification, TemplatesAndOtherAddressesComeFromTheLookupDialog) {
    ui::ScriptedDialogs dlg;
    frametest::Sql(host, "DELETE FROM VORNA.AUTO_TEXTO WHERE ID_AUTO_TEXTO IN (71, 72)");
    frametest::Sql(host, "INSERT INTO VORNA.AUTO_TEXTO VALUES (71, 1, 'Cobrança <NOME>', E'Linha 1\\r\\nLinha 2'),"
                         " (72, 2, 'De outro processo', 'x')");
    tela->gerenciarNotificacoes(1, "VORNA_VEN.ENTIDADE", entidades, 1, true);
    tela->meMensagens->SetText("Início");
    QStringList vistos;
    // Plays the user in the lookup dialog: it notes the first column of every row offered and
    // accepts the first row.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal2 *>(f);
        ASSERT_NE(p, nullptr);
        QStringList linhas;
        for (p->Query->First(); !p->Query->Eof(); p->Query->Next()) linhas << p->Query->Fields(0)->AsString();
        vistos << linhas.join(',');
        // The loop above ends past the last row, so the query must return to the first before OK
        // takes the current one.
        p->Query->First();
        p->B_OK->Click();
    };
    // The chosen template replaces the subject but is added below the text already in the message,
    // its two lines becoming separate lines.
    tela->btnLocalizarAssuntoClick(nullptr);
    // value() gives an empty string if no dialog opened, so the check fails without reading past
    // the end of the list.
    EXPECT_EQ(vistos.value(0), "71");   // only the process's templates
    EXPECT_EQ(tela->edtAssunto->Text(), QStringLiteral("Cobrança <NOME>"));
    EXPECT_EQ(tela->meMensagens->Lines()->List(), (QStringList{QStringLiteral("Início"), "Linha 1", "Linha 2"}));

    tela->qryDestinatario->First();   // Frigorífico Alfa: its other kinds of address
    tela->btnEmailDestinatarioClick(nullptr);
    EXPECT_EQ(vistos.value(1), "vendas@alfa.com.br");
    // The chosen address is added after the present one with a semicolon. The present one was not
    // offered again.
    EXPECT_EQ(tela->qryDestinatario->FieldByName("EMAIL").AsString(), "contas@alfa.com.br;vendas@alfa.com.br");
    frametest::Sql(host, "DELETE FROM VORNA.AUTO_TEXTO WHERE ID_AUTO_TEXTO IN (71, 72)");
}

TEST_F(Notification, SendingReportsWhatCouldNotBeWritten) {
    ui::ScriptedDialogs dlg;
    tela->gerenciarNotificacoes(1, "VORNA_FIN.TITULO_RECEBER", entidades, 1, true);
    // The second recipient needs an address here; otherwise sending would stop at the address
    // check and never reach the missing file.
    tela->qryDestinatario->Last();
    tela->qryDestinatario->Edit();
    tela->qryDestinatario->FieldByName("EMAIL").SetAsString("beta@cliente.com.br");
    tela->qryDestinatario->Post();
    ASSERT_TRUE(tela->adicionarAnexo(Anexo(anexo), 0));
    // The file is removed after it was accepted as an attachment, so the failure comes up only
    // while the notices are being written.
    QFile::remove(anexo);   // gone before sending
    tela->edtAssunto->SetText("Aviso");
    tela->meMensagens->SetText("Mensagem");
    dlg.Answer(ui::mrYes);
    tela->btnEnviar->Click();
    const QStringList t = dlg.Texts();
    EXPECT_FALSE(t.contains(QStringLiteral("Notificações Geradas com Sucesso!"))) << t.join('\n').toStdString();
    ASSERT_FALSE(t.isEmpty());
    // The outcome names each entity that failed, by key and name, in one closing message that
    // takes the place of the success text.
    EXPECT_TRUE(t.last().startsWith(QStringLiteral("ATENÇÃO! Notificações não geradas:")));
    EXPECT_TRUE(t.last().contains("9101 - "));
    EXPECT_TRUE(t.last().contains("9102 - "));
    // The notices themselves were written; their file was not.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM VORNA.NOTIFICACAO").toInt(), 2);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM VORNA.NOTIFICACAO_ANEXO").toInt(), 0);
}

TEST_F(Notification, ATrailingSemicolonIsAnInvalidAddress) {
    ui::ScriptedDialogs dlg;
    TListaNotificacoes lista;
    auto n = std::make_shared<TNotificacoes>();
    n->chave = "9101";
    n->nome = "Alfa";
    n->remetente = "financeiro@vorna.com.br";
    n->assunto = "Aviso";
    n->mensagem = "Texto";
    // The final semicolon leaves an empty second address, and that alone makes the whole list
    // invalid.
    n->destinatario = "contas@alfa.com.br;";
    lista.Add("9101", n);
    EXPECT_FALSE(tela->validarListaDeEmail(lista));
    EXPECT_EQ(dlg.Last().text, QStringLiteral("Email Inválido para a Entidade: 9101 - Alfa!"));
    // The list holds the same object through a shared pointer, so changing n changes the notice
    // being checked.
    n->destinatario = "contas@alfa.com.br;vendas@alfa.com.br";
    EXPECT_TRUE(tela->validarListaDeEmail(lista));
    // A message made only of blanks counts as missing.
    n->mensagem = "   ";
    EXPECT_FALSE(tela->validarListaDeEmail(lista));
    EXPECT_EQ(dlg.Last().text, QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: 9101 - Alfa!"));
}
