// The client's occurrences and supplier information, each kept through its
// dialog: an occurrence's defaults and source checks, the taxpayer
// registry's occurrences kept as they came, an attached file's bytes in and
// out of the private folder, and the information values a type restricts;
// the history rows of what was written and none of what was refused.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Informacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Each test opens client 9001 through `Abre`, presses a button of the occurrences or information
// list and works inside the dialog it brings up. Field values are set on the screen's own query,
// which the dialog edits too, and the outcome is read back from the tables.
class Ocorrencias : public Cliente {
protected:
    // The reasons 1 and 2 are what a Boa Vista occurrence can point to. The shell action is
    // replaced by one that notes the path and reports success, so opening an attachment starts no
    // program and the test can look at the file itself.
    void SetUp() override {
        Cliente::SetUp();
        testdb::Exec("INSERT INTO vorna_fin.motivo_ocorrencia_scpc_bv VALUES (1, 'DÉBITO EM ABERTO'),"
                     " (2, 'CHEQUE DEVOLVIDO')");
        os::DefineAcoesShell({[this](const QString &a) {
                                  abertos << a;
                                  return true;
                              },
                              {},
                              {}});
    }
    // The action set in SetUp holds `this`, so it has to be taken out before the fixture is gone.
    void TearDown() override {
        os::DefineAcoesShell({});
        Cliente::TearDown();
    }
    // Counts the history rows of one table whatever their key or column. The name is compared as
    // stored, in capitals and with its schema. A test that seeds rows clears the history first, so
    // the count starts from zero.
    static int Log(const char *tabela) {
        return Conta(QStringLiteral("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = '%1'")
                         .arg(QLatin1String(tabela)));
    }
    // The occurrence dialog, as `trabalha` leaves it: closed, or cancelled
    // and closed when it did not save.
    void NaOcorrencia(TF_Entidade2_Cliente *f, TButton *botao,
                      const std::function<bool(TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia *)> &trabalha) {
        // `dialogo` runs for any form shown while the button's click is being handled. A form of
        // another type fails the cast and is left alone.
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia *>(form);
            if (!d) return;
            // `trabalha` returns false when the dialog is still open. Cancela comes before Fecha,
            // so the form closes with its edit already given up.
            if (!trabalha(d)) {
                d->Cancela();
                Fecha(d);
            }
        };
        Clica(botao);
        // The callback refers to this call's own arguments, so it must not outlive the call.
        dialogo = nullptr;
    }
    // Paths handed to the shell, in order; the tests check the count before reading the first one.
    QStringList abertos;
};

// One occurrence goes through its whole life here: refused, saved as Boa Vista with reason 2,
// changed to Serasa and deleted, so the table ends empty and just the history remains.
TEST_F(Ocorrencias, ANewOccurrenceAndTheChecksOfItsSource) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->tsOcorrencias->TabVisible());
        EXPECT_TRUE(f->tsOcorrencias->Enabled());
        Preenche(f);
        data::TQuery *q = f->Q_Ocorrencia.get();
        // the defaults; a Boa Vista one without its reason is refused
        NaOcorrencia(f, f->B_AdicionaOcorrencia, [&](auto *d) {
            EXPECT_EQ(q->FieldByName("TIPO_CONSULTA").AsString(), "O");
            EXPECT_EQ(q->FieldByName("TIPO_OCORRENCIA").AsInteger(), 0);
            EXPECT_EQ(q->FieldByName("BV_MOTIVO_OCORRENCIA").AsInteger(), 0);
            // The two times are read at different moments, so a minute's difference is allowed in
            // either direction.
            EXPECT_LE(qAbs(q->FieldByName("DATA").AsDateTime().secsTo(DataServidor())), 60);
            EXPECT_FALSE(d->cbMotivo->Enabled());
            EXPECT_TRUE(d->btnAnexarArquivo->Enabled());
            // The text is longer than the short form shown in the list: 300 characters go in here
            // and HISTORICO_REDUZIDO is checked at 250 after the save.
            q->FieldByName("HISTORICO").SetAsString(QString(300, QLatin1Char('x')));
            q->FieldByName("TIPO_CONSULTA").SetAsString("B");
            // The source was set on the field and not by a click, so the group's handler is called
            // by hand to bring the reason's combo up to date.
            d->rgTipoOcorrenciaClick(d->rgTipoOcorrencia);
            EXPECT_TRUE(d->cbMotivo->Enabled());
            dlg.ClearMessages();
            // A refused save leaves the dialog open on the same row, so the test goes on to fill
            // the reason and save again without starting over.
            EXPECT_FALSE(Clica(d->B_Grava));
            EXPECT_EQ(dlg.Texts(), QStringList{"Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo "
                                               "Ocorrência deve ser informado."});
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.ocorrencia_cliente"), 0);
            q->FieldByName("BV_MOTIVO_OCORRENCIA").SetAsInteger(2);
            return Clica(d->B_Grava);
        });
        // The checks below read the current row, so the test stops here if the list does not hold
        // exactly the saved one.
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("DESC_TIPO_CONSULTA").AsString(), "SCPC Boa Vista");
        EXPECT_EQ(q->FieldByName("DESCRICAO_MOTIVO_OCORRENCIA").AsString(), "CHEQUE DEVOLVIDO");
        EXPECT_EQ(q->FieldByName("HISTORICO_REDUZIDO").AsString().size(), 250);
        EXPECT_EQ(q->FieldByName("USUARIO").AsString(), "OPERADOR");
        // another source drops the reason
        NaOcorrencia(f, f->B_ModificaOcorrencia, [&](auto *d) {
            EXPECT_TRUE(d->cbMotivo->Enabled());
            // The reason is not cleared here and the group's click handler is not called. Reason 2
            // must be gone after the save all the same.
            q->FieldByName("TIPO_CONSULTA").SetAsString("E");
            return Clica(d->B_Grava);
        });
        EXPECT_EQ(q->FieldByName("DESC_TIPO_CONSULTA").AsString(), "Serasa");
        EXPECT_TRUE(q->FieldByName("DESCRICAO_MOTIVO_OCORRENCIA").IsNull());
        // The question comes up while the click is running, so its answer has to be waiting
        // beforehand.
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiOcorrencia);
        EXPECT_TRUE(q->IsEmpty());
    });
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.ocorrencia_cliente"), 0);
    // the insert, the change of source and reason, the delete
    EXPECT_EQ(Log("VORNA_FIN.OCORRENCIA_CLIENTE"), 4);
    // Of the four history rows two carry these column names, and both come from the change from B
    // to E. The insert and the delete are logged under other names, although the insert filled
    // both columns.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.OCORRENCIA_CLIENTE'"
                    " AND nome_campo IN ('TIPO_CONSULTA', 'BV_MOTIVO_OCORRENCIA')"),
              2);
}

TEST_F(Ocorrencias, ARegistryOccurrenceKeepsItsHistoryAndCannotBeDeleted) {
    // The row names a file and fills the text column `arquivo`, but gives no `arquivo_ocorrencia`,
    // so opening the attachment has to work from the text alone.
    testdb::Exec("INSERT INTO vorna_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data,"
                 " tipo_consulta, tipo_ocorrencia, historico, nome_arquivo, arquivo) VALUES (1, 9001,"
                 " TIMESTAMP '2026-12-01 10:00:00', 'Z', 0, 'Consulta Automática Sefaz', '33009911002506.xml',"
                 " '<retConsCad><cStat>111</cStat></retConsCad>')");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        dlg.ClearMessages();
        // No answer is prepared, and the exact list below holds a single message: the refusal
        // comes in place of the delete question, not after it.
        Clica(f->B_ExcluiOcorrencia);
        EXPECT_EQ(dlg.Texts(), QStringList{"Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo "
                                           "Ocorrência Sefaz."});
        // Both start at the opposite of what is expected, so the test also fails if the dialog
        // does not open.
        bool somenteLeitura = false, anexar = true;
        NaOcorrencia(f, f->B_ModificaOcorrencia, [&](auto *d) {
            somenteLeitura = d->dbmHistorico->ReadOnly();
            anexar = d->btnAnexarArquivo->Enabled();
            return false;
        });
        EXPECT_TRUE(somenteLeitura);
        EXPECT_FALSE(anexar);
        // the text copy is what the registry answered
        Clica(f->B_AbrirAnexo);
    });
    // The refused delete, the cancelled edit and the opened attachment together leave the row in
    // place and add nothing to the history.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.ocorrencia_cliente"), 1);
    EXPECT_EQ(Log("VORNA_FIN.OCORRENCIA_CLIENTE"), 0);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "33009911002506.xml");
    QFile copia(abertos[0]);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("<retConsCad><cStat>111</cStat></retConsCad>"));
}

// The same steps run for a binary and a text file: attach, save, reopen the dialog, open the copy,
// then compare the table's bytes and the copy's bytes with the source.
TEST_F(Ocorrencias, AnAttachedFileRoundTripsByteForByte) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // a PDF's header with NUL and bytes that are no UTF-8, and a text file
    QByteArray pdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", 15);
    // Appends the values 0 to 255 twice, so with the 15 bytes of the header the file has 527 bytes
    // and holds every byte value. The explicit 15 above fixes the header's length without counting
    // up to a NUL.
    for (int i = 0; i < 512; ++i) pdf.append(char(i % 256));
    const QByteArray texto = QStringLiteral("Consulta SPC: nada consta, São Paulo.\n").toUtf8();
    // `comoTexto` says whether the contents are also expected in the text column, beside the
    // binary one.
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        bool comoTexto;
    };
    const Caso casos[] = {{"consulta serasa.pdf", pdf, false}, {"spc.txt", texto, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both rounds use client 9001, so the row, the history and the opened paths of the first
        // would spoil the counts of the second.
        testdb::Exec("DELETE FROM vorna_fin.ocorrencia_cliente");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        abertos.clear();
        const QString arquivo = pasta.filePath(QString::fromUtf8(c.nome));
        {
            // The block ends the QFile's life, which closes it and writes out its buffer before
            // the dialog reads the file.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            data::TQuery *q = f->Q_Ocorrencia.get();
            NaOcorrencia(f, f->B_AdicionaOcorrencia, [&](auto *d) {
                q->FieldByName("HISTORICO").SetAsString("CONSULTA COM ANEXO");
                dlg.AnswerFile(arquivo);
                EXPECT_TRUE(Clica(d->btnAnexarArquivo)) << dlg.Texts().join(" | ").toStdString();
                // The name is kept without its folder, here with the space in "consulta
                // serasa.pdf".
                EXPECT_EQ(q->FieldByName("NOME_ARQUIVO").AsString(), QString::fromUtf8(c.nome));
                return Clica(d->B_Grava);
            });
            ASSERT_EQ(q->RecordCount(), 1);
            // Starts true so that a dialog that does not open is noticed. A row that already has a
            // file must not take another.
            bool anexar = true;
            NaOcorrencia(f, f->B_ModificaOcorrencia, [&](auto *d) {
                anexar = d->btnAnexarArquivo->Enabled();
                return false;
            });
            EXPECT_FALSE(anexar);
            Clica(f->B_AbrirAnexo);
        });
        Confirma();
        // The bytes are fetched as hexadecimal text, which compares exactly with toHex, both being
        // in lower case.
        const auto r = testdb::Rows("SELECT nome_arquivo, encode(arquivo_ocorrencia, 'hex'), arquivo IS NOT NULL,"
                                    " arquivo FROM vorna_fin.ocorrencia_cliente");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0].toString(), QString::fromUtf8(c.nome));
        EXPECT_EQ(r[0][1].toString(), QString::fromLatin1(c.conteudo.toHex()));
        EXPECT_EQ(r[0][2].toString(), c.comoTexto ? "t" : "f");
        // The text file is stored twice, as bytes and as text, which is why the history below has
        // two rows for it and one for the PDF.
        if (c.comoTexto) EXPECT_EQ(r[0][3].toString().toUtf8(), c.conteudo);
        // the history says the file changed, without its contents
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.OCORRENCIA_CLIENTE'"
                        " AND nome_campo IN ('ARQUIVO', 'ARQUIVO_OCORRENCIA') AND valor_atual = 'alterada'"),
                  c.comoTexto ? 2 : 1);
        ASSERT_EQ(abertos.size(), 1);
        // absolutePath gives the folder without its final slash, so one is added to match the
        // private folder's spelling.
        EXPECT_EQ(QFileInfo(abertos[0]).absolutePath() + "/", os::PastaTemporariaPrivada());
        QFile copia(abertos[0]);
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), c.conteudo);
    }
}

// Two openings of the same client: the first while its entity is active, with a row that has no
// file, the second after the entity is made inactive.
TEST_F(Ocorrencias, WithoutAFileOpeningTellsSoAndALockedScreenWritesNothing) {
    testdb::Exec("INSERT INTO vorna_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data,"
                 " tipo_consulta, tipo_ocorrencia, historico) VALUES (1, 9001, TIMESTAMP '2026-12-01 10:00:00', 'O',"
                 " 0, 'LIGAÇÃO DO FINANCEIRO')");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        dlg.ClearMessages();
        Clica(f->B_AbrirAnexo);
        EXPECT_EQ(dlg.Texts(), QStringList{"Não há aquivo em anexo! Verifique."});
    });
    testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 0 WHERE id_entidade = 9001");
    // Counts any form, not just the occurrence dialog, since the locked screen should open none.
    int dialogos = 0;
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        dialogo = [&](TCustomForm *) { ++dialogos; };
        // With a yes waiting, a delete that got as far as its question would go through and show
        // up as a missing row below.
        dlg.Answer(mrYes);
        for (TButton *b : {f->B_AdicionaOcorrencia, f->B_ModificaOcorrencia, f->B_ExcluiOcorrencia}) Clica(b);
        dialogo = nullptr;
    });
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.ocorrencia_cliente"), 1);
    EXPECT_EQ(Log("VORNA_FIN.OCORRENCIA_CLIENTE"), 0);
}

TEST_F(Ocorrencias, SupplierInformationTakesOnlyTheValuesItsTypeAllows) {
    // The information tab is expected to be visible with this setting on.
    testdb::Exec("UPDATE vorna.config_vorna SET cliente_fornecedor = '1'");
    testdb::Exec("INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (501, 'LATICÍNIOS"
                 " SERRA'), (502, 'EMBALAGENS NORTE')");
    // The last column tells the types apart: type 1, with 0, takes free text, and type 2, with 1,
    // takes just the values listed for it, A and B.
    testdb::Exec("INSERT INTO vorna_fin.tipo_informacao VALUES (1, 'CÓDIGO NO FORNECEDOR', 0),"
                 " (2, 'CLASSE DE RISCO', 1)");
    testdb::Exec("INSERT INTO vorna_fin.tipo_informacao_valor VALUES (2, 'A', 'BAIXO RISCO'), (2, 'B', 'MÉDIO')");
    testdb::Exec("INSERT INTO vorna_fin.cliente_fornecedor VALUES (1, 9001, 501, 1, 'C-778')");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    struct Caso {
        const char *tipo, *valor;
        bool grava;
    };
    // All three go to supplier 502. "Z" is not in type 2's list and is refused; "B" is listed, and
    // type 1 takes any text, so two rows are stored.
    const Caso casos[] = {{"2", "Z", false}, {"2", "B", true}, {"1", "QUALQUER", true}};
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->tsInformacoes->TabVisible());
        Preenche(f);
        data::TQuery *i = f->Q_Entidade2_Informacao.get();
        // the first supplier's information is shown
        ASSERT_EQ(f->Q_Entidade2_Fornecedor->RecordCount(), 1);
        ASSERT_EQ(i->RecordCount(), 1);
        EXPECT_EQ(i->FieldByName("DESCRICAO").AsString(), "CÓDIGO NO FORNECEDOR");
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.tipo), QLatin1String(c.valor)).toStdString());
            // `escolhe` must turn true in each round. It shows that the dialog opened, which
            // `gravou` alone could not tell for the refused value.
            bool gravou = false, escolhe = false;
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2_Cliente_Informacao *>(form);
                if (!d) return;
                escolhe = d->dbeFornecedor->Enabled() && d->dbeTipo->Enabled();
                i->FieldByName("CODIGO_FORNECEDOR").SetAsString("502");
                // The values are set on the query and the focus does not move, so each exit
                // handler is called by hand, in the order a user would leave the edits.
                d->dbeFornecedorExit(d->dbeFornecedor);
                i->FieldByName("ID_TIPO_INFORMACAO").SetAsString(QLatin1String(c.tipo));
                d->dbeTipoExit(d->dbeTipo);
                i->FieldByName("VALOR").SetAsString(QLatin1String(c.valor));
                dlg.ClearMessages();
                d->dbeValorExit(d->dbeValor);
                gravou = Clica(d->B_Grava);
                if (!gravou) {
                    // refused when the value is left and again at the save
                    EXPECT_GE(dlg.Texts().size(), 2);
                    // Both checks must give the same text, with no other message among them.
                    for (const QString &t : dlg.Texts())
                        EXPECT_EQ(t, "Valor inválido para este tipo de informação !");
                    d->Cancela();
                    Fecha(d);
                }
            };
            Clica(f->B_AdicionaInformacao);
            dialogo = nullptr;
            EXPECT_TRUE(escolhe);
            EXPECT_EQ(gravou, c.grava);
        }
        // the new supplier is listed; a stored row changes its value only
        EXPECT_EQ(f->Q_Entidade2_Fornecedor->RecordCount(), 2);
        // Moving to supplier 502 changes what the information list shows, from the one row of 501
        // to the two just added.
        ASSERT_TRUE(f->Q_Entidade2_Fornecedor->Locate("CODIGO_FORNECEDOR", 502));
        ASSERT_EQ(i->RecordCount(), 2);
        ASSERT_TRUE(i->Locate("VALOR", "B"));
        EXPECT_EQ(i->FieldByName("DESCRICAO_VALOR").AsString(), "MÉDIO");
        // Starts true and is joined with "or", so it turns false just when the dialog opened and
        // both edits were closed.
        bool escolhe = true;
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Informacao *>(form);
            if (!d) return;
            escolhe = d->dbeFornecedor->Enabled() || d->dbeTipo->Enabled();
            i->FieldByName("VALOR").SetAsString("A");
            Clica(d->B_Grava);
        };
        Clica(f->B_ModificaInformacao);
        dialogo = nullptr;
        EXPECT_FALSE(escolhe);
    });
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_fornecedor WHERE codigo_cliente = 9001 AND"
                    " codigo_fornecedor = 502"),
              2);
    // Type 2's row went from B to A in place: one row holds A, and the count for supplier 502
    // above is still two.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_fornecedor WHERE id_tipo_informacao = 2 AND valor = 'A'"),
              1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_fornecedor WHERE valor = 'Z'"), 0);
    // A record may have several history rows, so distinct keys are counted. The two added rows
    // give two; changing B to A reuses a key, and neither the refused "Z" nor the untouched row of
    // 501 adds one.
    EXPECT_EQ(Conta("SELECT count(DISTINCT chave_tabela) FROM vorna.parametro_log WHERE nome_tabela ="
                    " 'VORNA_FIN.CLIENTE_FORNECEDOR'"),
              2);
}

} // namespace
