// The client's owners, attachments and delivery places, each kept through
// its dialog on the client screen: the owner check (document, shares, the
// owner's other clients), the attachment's bytes in and out, a delivery
// place added, changed and deleted before the list is reopened, the billing
// postal-code exit and the map buttons.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Proprietario.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Drives the client screen's dialogs through the dialogo hook, which fills in each form as it
// opens. Tests that open a file or a map also replace the shell actions, so that they can look at
// what would have been opened.
class Dialogos : public Cliente {
protected:
    // The shell actions installed by a test hold references to its local lists. They are removed
    // here because they would otherwise outlive those lists and be called by a later test.
    void TearDown() override {
        os::DefineAcoesShell({});
        Cliente::TearDown();
    }
    // Adds an owner through the dialog; the dialog's messages are kept.
    bool AdicionaDono(TF_Entidade2_Cliente *f, const QString &nome, const QString &cpf,
                      const QString &percentual) {
        // Also stays false if the dialog never opens, for instance because the client row could
        // not be saved first.
        bool gravou = false;
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Proprietario *>(form);
            if (!d) return;
            // The owner's fields are written to the client screen's own query, which the dialog
            // saves. The texts go in as given, so that the checks made on save see the raw
            // document number.
            data::TQuery *q = f->Q_Entidade2_Proprietario.get();
            q->FieldByName("NOME").SetAsString(nome);
            q->FieldByName("CPF").SetAsString(cpf);
            q->FieldByName("PERCENTUAL").SetAsString(percentual);
            gravou = Clica(d->B_Grava);
            // The refused record is cancelled before the window is closed, which leaves the query
            // ready for the next owner.
            if (!gravou) {
                d->Cancela();
                Fecha(d);
            }
        };
        Clica(f->B_AdicionaProprietario);
        dialogo = nullptr;
        return gravou;
    }
};

// Adds a row of owners to one client in a single opening of the screen, so the shares build up
// from case to case, then changes one of them. Each case states whether it is saved and which
// message it must bring.
TEST_F(Dialogos, OwnerCheck) {
    testdb::Exec("UPDATE vorna.config_vorna SET aprovacao_limite_credito = 1");
    testdb::Exec("UPDATE vorna_fin.cliente SET id_tipo_cadastro = 1 WHERE codigo_cliente = 9001");
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
        " VALUES (9120, 120, 'J', '60.370.125/0001-35', 'C120', 1), (9345, 345, 'J', '00.001.043/0001-91',"
        " 'C345', 1)");
    testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (120, "
                 "9120, 'C120'),"
                 " (345, 9345, 'C345')");
    // The same person owns parts of clients 120 and 345, which brings up the question about other
    // clients. Both codes must be named in it.
    testdb::Exec(
        "INSERT INTO vorna_fin.cliente_proprietario VALUES (1, 120, 'ANA SOCIA', '52998224725', 50, NULL),"
        " (2, 345, 'ANA SOCIA', '52998224725', 10, NULL)");
    struct Caso {
        const char *nome, *cpf, *percentual;
        int resposta; // to the question about the owner's other clients
        QString erro; // empty: saved
        QString aviso;
    };
    // The order matters. Ana is declined, so her 10 does not count; 30 is stored with a warning
    // that the total is under 100; 71 would make 101 and is refused; 70 makes exactly 100 and is
    // accepted. Among the documents, 3 digits are judged as a CPF, 12 and 13 as a CNPJ, and
    // 12345678900 differs from the valid 12345678909 only in its check digit.
    const Caso casos[] = {
        {"DONO CURTO", "123", "10", 0, "CPF inválido !", ""},
        {"DONO DOZE", "123456789012", "10", 0, "CNPJ inválido !", ""},
        {"DONO TREZE", "1234567890123", "10", 0, "CNPJ inválido !", ""},
        {"DONO DIGITO", "12345678900", "10", 0, "CPF inválido !", ""},
        {"DONO CNPJ", "33009911002507", "10", 0, "CNPJ inválido !", ""},
        {"O PROPRIO", "11222333000181", "10", 0, "CPF/CNPJ Inválido !", ""},
        {"ANA SOCIA", "52998224725", "10", mrNo, "", ""},
        {"DONO TRINTA", "12345678909", "30", 0, "", "Percentual sobre participação não Excedeu 100%"},
        {"DONO SETENTA E UM", "98765432100", "71", 0, "Percentual sobre participação Excede 100%", ""},
        {"DONO SETENTA", "98765432100", "70", 0, "", ""},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            dlg.ClearMessages();
            // The answers are used in the order they are queued, so the one for the share warning
            // must come before the one for the question. Cases with 0 expect no question and queue
            // nothing.
            if (c.resposta) {
                dlg.Answer(mrOk); // the share warning comes first
                dlg.Answer(c.resposta);
            }
            // Counted before and after, because owners saved by earlier cases remain; only the
            // difference belongs to this case.
            const int antes =
                Conta("SELECT count(*) FROM vorna_fin.cliente_proprietario WHERE codigo_cliente = 9001");
            const bool gravou = AdicionaDono(f, c.nome, c.cpf, c.percentual);
            const int depois =
                Conta("SELECT count(*) FROM vorna_fin.cliente_proprietario WHERE codigo_cliente = 9001");
            // Two things keep an owner out: an error, or a "no" to the question, which is no error
            // and so has an empty text in the table.
            const bool salvo = c.erro.isEmpty() && c.resposta != mrNo;
            EXPECT_EQ(gravou, salvo) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(depois - antes, salvo ? 1 : 0);
            if (!c.erro.isEmpty())
                EXPECT_TRUE(dlg.Texts().contains(c.erro)) << dlg.Texts().join(" | ").toStdString();
            if (!c.aviso.isEmpty())
                EXPECT_TRUE(dlg.Texts().contains(c.aviso)) << dlg.Texts().join(" | ").toStdString();
            if (c.resposta) {
                EXPECT_TRUE(
                    dlg.Texts().contains("O sócio ANA SOCIA é também sócio do(s) seguinte(s) cliente(s): "
                                         "120, 345. Deseja continuar o Cadastramento do mesmo?"))
                    << dlg.Texts().join(" | ").toStdString();
            }
        }
        // 30 + 70 stored: changing 70 to 80 counts 80 in place of 70
        data::TQuery *q = f->Q_Entidade2_Proprietario.get();
        // Puts the query on the owner to be changed, since the modify button works on the current
        // row.
        ASSERT_TRUE(q->Locate("NOME", "DONO SETENTA"));
        dlg.ClearMessages();
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Proprietario *>(form);
            if (!d) return;
            q->FieldByName("PERCENTUAL").SetAsString("80");
            EXPECT_FALSE(Clica(d->B_Grava));
            d->Cancela();
            Fecha(d);
        };
        Clica(f->B_ModificaProprietario);
        EXPECT_TRUE(dlg.Texts().contains("Percentual sobre participação Excede 100%"));
        // Drops the edit still open on the client. The owners are read after this and must still
        // be there, so their saving does not hang on it.
        f->qryCliente->Cancel();
    });
    const auto r =
        testdb::Rows("SELECT nome, percentual FROM vorna_fin.cliente_proprietario WHERE codigo_cliente = 9001"
                     " ORDER BY nome");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toString(), "DONO SETENTA");
    // Parsed before comparing, so that it makes no difference whether the column gives 70 or
    // 70.00.
    EXPECT_EQ(data::Currency::Parse(r[0][1].toString()), data::Currency::FromUnits(70));
    // the owners are logged under their client
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.CLIENTE_PROPRIETARIO'"
              " AND nome_campo = 'INCLUSAO' AND id_entidade = 9001"),
        2);
}

// An owner needs a stored client to belong to, so the button saves the client first. The first
// click fails on a missing field and must go no further; after the fields are filled in, the same
// button saves both.
TEST_F(Dialogos, FirstOwnerSavesTheNewClientAndStopsWhenItCannot) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        // the client row cannot be saved: no dialog opens
        dlg.ClearMessages();
        bool abriu = false;
        // Sets the flag for any form at all, so that not just the owner dialog but every other
        // window counts as opened.
        dialogo = [&](TCustomForm *) { abriu = true; };
        Clica(f->B_AdicionaProprietario);
        EXPECT_FALSE(abriu);
        // value(0) gives an empty text when there is no message, so a missing warning fails the
        // comparison and does not crash the test.
        EXPECT_EQ(dlg.Texts().value(0), "Atenção! Informe o campo Situação na aba Dados Pessoais.");
        Preenche(f);
        EXPECT_TRUE(AdicionaDono(f, "JOAO", "12345678909", "100")) << dlg.Texts().join(" | ").toStdString();
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_proprietario WHERE codigo_cliente = 9003"), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM vorna_fin.cliente WHERE codigo_cliente = 9003")), 1);
}

// Picks two files one after the other before a single save, then opens the stored attachment. The
// bytes are compared both in the table and in the copy handed to the shell.
TEST_F(Dialogos, AttachmentRoundTrip) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QByteArray bytes;
    // Covers every byte value from 0 to 255 and then starts again, so the content is plainly not
    // text.
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i % 256));
    const QString primeiro = pasta.filePath("contrato social.pdf"), segundo = pasta.filePath("balanco.xls");
    // The length of 10 is given because the second content has a zero byte after its eight
    // letters; without it the array would end there and lose the last two bytes.
    for (const auto &[nome, conteudo] :
         {std::pair{primeiro, bytes}, std::pair{segundo, QByteArray("planilha\0\1", 10)}}) {
        // Declared inside the loop so that the file is closed, and its bytes written out, before
        // the dialog reads it.
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QStringList abertos;
    // Stands in for opening a file: it notes the path and reports success, so no program is
    // started.
    os::DefineAcoesShell({[&](const QString &a) {
                              abertos << a;
                              return true;
                          },
                          {},
                          {}});
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        dialogo = [&](TCustomForm *form) {
            if (auto *lista = dynamic_cast<TF_Entidade2_Cliente_Anexo *>(form)) {
                // The list stays open while its "Novo" button opens the detail over it. From here
                // on the hook expects only the detail.
                dialogo = [&](TCustomForm *det) {
                    auto *d = dynamic_cast<TF_Entidade2_Cliente_Anexo_Detalhe *>(det);
                    ASSERT_TRUE(d);
                    d->MainTable->FieldByName("OBSERVACAO").SetAsString("CONTRATO");
                    // The file choice must be queued before the click, since the button asks for
                    // the file at once.
                    dlg.AnswerFile(primeiro);
                    EXPECT_TRUE(Clica(d->btnAnexarArquivo)) << dlg.Texts().join(" | ").toStdString();
                    EXPECT_EQ(d->MainTable->FieldByName("NOME_ANEXO").AsString(), "contrato social.pdf");
                    // A second choice before the save replaces both the name and the content of
                    // the first, and leaves a single row.
                    dlg.AnswerFile(segundo);
                    EXPECT_TRUE(Clica(d->btnAnexarArquivo));
                    EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
                };
                EXPECT_TRUE(Clica(lista->B_Novo));
                EXPECT_EQ(lista->MainTable->RecordCount(), 1);
                EXPECT_TRUE(Clica(lista->B_Abrir)) << dlg.Texts().join(" | ").toStdString();
                Fecha(lista);
            }
        };
        EXPECT_TRUE(Clica(f->btnAnexarArquivo));
        f->qryCliente->Cancel();
    });
    // the second file replaced the first, byte for byte
    const auto r =
        testdb::Rows("SELECT nome_anexo, encode(anexo, 'hex'), observacao, usuario, data IS NOT NULL FROM"
                     " vorna_fin.anexo_cliente WHERE codigo_cliente = 9001");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "balanco.xls");
    EXPECT_EQ(r[0][1].toString(), QString::fromLatin1(QByteArray("planilha\0\1", 10).toHex()));
    EXPECT_EQ(r[0][2].toString(), "CONTRATO");
    EXPECT_EQ(r[0][3].toString(), "OPERADOR");
    EXPECT_EQ(r[0][4].toString(), "t");
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "balanco.xls");
    // What is opened is a copy in the private temporary folder, under the attachment's own name.
    // The slash is added because absolutePath() returns the folder without one.
    EXPECT_EQ(QFileInfo(abertos[0]).absolutePath() + "/", os::PastaTemporariaPrivada());
    QFile copia(abertos[0]);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), QByteArray("planilha\0\1", 10));
}

// A script stored as an attachment must bring up a question that names it, and a "no" must keep
// the shell from being called at all.
TEST_F(Dialogos, AttachedProgramAsksBeforeOpening) {
    // Written directly to the table, with folder parts in the name, which picking a file in the
    // dialog would not produce.
    testdb::Exec("INSERT INTO vorna_fin.anexo_cliente (id_anexo, codigo_cliente, nome_anexo, anexo) VALUES"
                 " (1, 9001, '../../instala.sh', convert_to('#!/bin/sh\necho oi\n', 'UTF8'))");
    QStringList abertos;
    os::DefineAcoesShell({[&](const QString &a) {
                              abertos << a;
                              return true;
                          },
                          {},
                          {}});
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        dialogo = [&](TCustomForm *form) {
            auto *lista = dynamic_cast<TF_Entidade2_Cliente_Anexo *>(form);
            if (!lista) return;
            dlg.ClearMessages();
            dlg.Answer(mrNo);
            // Declining is not an error: the click still counts as carried out, and only the empty
            // list at the end shows that nothing was opened.
            EXPECT_TRUE(Clica(lista->B_Abrir));
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_TRUE(dlg.Last().text.contains("instala.sh"));
            Fecha(lista);
        };
        EXPECT_TRUE(Clica(f->btnAnexarArquivo));
    });
    EXPECT_TRUE(abertos.isEmpty());
}

// Adds, changes and deletes one place without the list being loaded again, so the row in memory
// must already carry the key that the later statements need.
TEST_F(Dialogos, DeliveryPlaceAddedChangedAndDeletedBeforeAReopen) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        data::TQuery *q = f->qryLocalEntrega.get();
        dlg.ClearMessages();
        // With an empty list the button only warns. No answer is queued, and the single message
        // shows that no delete question was asked.
        EXPECT_TRUE(Clica(f->B_ExcluiLocal));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Não existe nenhum registro para ser excluído!");
        EXPECT_EQ(dlg.Last().caption, ".:: Advertência ::.");
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Local_Entrega *>(form);
            ASSERT_TRUE(d);
            q->FieldByName("CEP").SetAsString("74003-010");
            // The lookup runs when the postal code box is left, which setting the field does not
            // cause. It fills in street, city and state; the number is not part of it and is typed
            // below.
            d->dbeCEPExit(d->dbeCEP);
            EXPECT_EQ(q->FieldByName("ENDERECO").AsString(), "AV. GOIÁS");
            EXPECT_EQ(q->FieldByName("CIDADE").AsString(), "Goiânia");
            EXPECT_EQ(q->FieldByName("UF").AsString(), "GO");
            q->FieldByName("NUMERO").SetAsString("12");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_AdicionaLocal));
        ASSERT_EQ(q->RecordCount(), 1);
        const QString codigo = q->FieldByName("CODIGO_LOCAL").AsString();
        // Both key columns must be filled in right after the insert. The check below finds the
        // changed row in the database by this same code.
        EXPECT_EQ(q->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsString(), codigo);
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Local_Entrega *>(form);
            ASSERT_TRUE(d);
            q->FieldByName("NUMERO").SetAsString("99");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_ModificaLocal));
        EXPECT_EQ(
            Valor("SELECT numero FROM vorna_fin.local_entrega WHERE codigo_local = $1", {codigo}).toString(),
            "99");
        // The delete opens no dialog, and the last hook would fail on any other form, so it is
        // removed before the question comes.
        dialogo = nullptr;
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiLocal)) << dlg.Texts().join(" | ").toStdString();
        f->qryCliente->Cancel();
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.local_entrega"), 0);
    // insert, change and delete are logged under the client
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.LOCAL_ENTREGA' AND"
              " id_entidade = 9001"),
        3);
}

// Leaves the billing postal code box with a full match, an empty code, a code whose city is not
// found, and an unknown code, and checks which address fields are replaced and which are kept.
TEST_F(Dialogos, BillingPostalCodeExitOnTheRegister) {
    struct Caso {
        const char *cep;
        int aprovacao;
        const char *cidade, *uf, *endereco;
        QString aviso;
    };
    // An empty code keeps the city when credit approval is off and clears city and state when it
    // is on. 78099-999 brings its street but no city, so the old city stays and a warning is
    // shown. An unknown code changes nothing.
    const Caso casos[] = {
        {"74003-010", 0, "Goiânia", "GO", "AV. GOIÁS", ""},
        {"", 0, "Cuiabá", "MT", "", ""},
        {"", 1, "", "", "", ""},
        {"78099-999", 0, "Cuiabá", "MT", "RUA SEM CIDADE", "CEP Inválido!!"},
        {"11111-111", 0, "Cuiabá", "MT", "", "O CEP 11111-111 não está cadastrado."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cep);
        testdb::Exec(
            QStringLiteral("UPDATE vorna.config_vorna SET aprovacao_limite_credito = %1").arg(c.aprovacao));
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            data::TQuery *q = f->qryCliente.get();
            // The starting city and state differ from the ones the first code brings, so a kept
            // value and a replaced one can be told apart. The street starts empty for the same
            // reason.
            q->FieldByName("CIDADE_COBRANCA").SetAsString("Cuiabá");
            q->FieldByName("UF_COBRANCA").SetAsString("MT");
            q->FieldByName("ENDERECO_COBRANCA").Clear();
            q->FieldByName("CEP_COBRANCA").SetAsString(QString::fromUtf8(c.cep));
            dlg.ClearMessages();
            f->dbeCEPCobrancaExit(f->dbeCEPCobranca);
            EXPECT_EQ(q->FieldByName("CIDADE_COBRANCA").AsString(), QString::fromUtf8(c.cidade));
            EXPECT_EQ(q->FieldByName("UF_COBRANCA").AsString(), QString::fromUtf8(c.uf));
            EXPECT_EQ(q->FieldByName("ENDERECO_COBRANCA").AsString(), QString::fromUtf8(c.endereco));
            // Checked after every case: the street must stay open for typing whatever the lookup
            // found.
            EXPECT_TRUE(f->dbeEnderecoCobranca->Enabled());
            if (c.aviso.isEmpty())
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            else
                EXPECT_TRUE(dlg.Texts().contains(c.aviso)) << dlg.Texts().join(" | ").toStdString();
        });
    }
}

// The button must build the map address from two valid numbers or not call the browser at all. The
// cases cover a good pair, a missing longitude, one with other text attached, and a latitude out
// of range.
TEST_F(Dialogos, MapButtonsHandOnlyCoordinatesToTheBrowser) {
    QList<QUrl> enderecos;
    // Only the third shell action is set, the one that receives a web address; it records the
    // address and opens no browser.
    os::DefineAcoesShell({{}, {}, [&](const QUrl &u) {
                              enderecos << u;
                              return true;
                          }});
    struct Caso {
        const char *lat, *lon;
        QString aviso; // empty: opened
    };
    // "-54&q=evil" starts like a number but is refused whole, not cut at the "&". 95 is refused
    // because a latitude ends at 90.
    const Caso casos[] = {
        {"-16.4673", "-54.6372", ""},
        {"-16.4673", "",
         "Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível "
         "Visualizar a Localização no Mapa."},
        {"-16.4673", "-54&q=evil", "Atenção! Latitude ou Longitude inválida."},
        {"95", "10", "Atenção! Latitude ou Longitude inválida."},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        for (const Caso &c : casos) {
            // The std::string is needed because two plain character pointers cannot be added
            // together.
            SCOPED_TRACE(std::string(c.lat) + "/" + c.lon);
            enderecos.clear();
            dlg.ClearMessages();
            f->qryCliente->FieldByName("LATITUDE_COBRANCA").SetAsString(QString::fromUtf8(c.lat));
            f->qryCliente->FieldByName("LONGITUDE_COBRANCA").SetAsString(QString::fromUtf8(c.lon));
            // A refusal here is a warning and not a failed action, so the click counts as carried
            // out in every case.
            EXPECT_TRUE(Clica(f->btnMapsCobranca));
            if (c.aviso.isEmpty()) {
                ASSERT_EQ(enderecos.size(), 1);
                EXPECT_EQ(enderecos[0].toString(),
                          "https://www.google.com/maps/search/?api=1&query=-16.4673,-54.6372");
                EXPECT_TRUE(dlg.Messages().empty());
            } else {
                EXPECT_TRUE(enderecos.isEmpty());
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, c.aviso);
                EXPECT_EQ(dlg.Last().type, mtWarning);
            }
        }
    });
}

} // namespace

namespace {

// The owner check commits nothing: what the client screen wrote stays in the
// open transaction until an owner is saved.
TEST_F(Dialogos, RefusedOwnerCommitsNothing) {
    // The coalesce turns a null note into an empty text, so "nothing stored yet" can be compared
    // with "".
    const QString observacao =
        "SELECT coalesce(observacao, '') FROM vorna_fin.cliente WHERE codigo_cliente = 9001";
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        f->qryCliente->FieldByName("OBSERVACAO").SetAsString("VISITA MENSAL");
        dlg.ClearMessages();
        EXPECT_FALSE(AdicionaDono(f, "DONO", "123", "100"));
        EXPECT_TRUE(dlg.Texts().contains("CPF inválido !")) << dlg.Texts().join(" | ").toStdString();
        EXPECT_TRUE(entidade->qryEntidade->Database()->InTransaction());
        // The note typed above is not visible yet, because this read sees only what has been
        // committed and the screen's transaction is still open.
        EXPECT_EQ(Valor(observacao).toString(), "");
        // Saving a valid owner commits the client's waiting changes along with it, so the same
        // query now returns the note.
        EXPECT_TRUE(AdicionaDono(f, "DONO", "12345678909", "100")) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(Valor(observacao).toString(), "VISITA MENSAL");
    });
}

} // namespace
