// The third party's lists written at once: company links through the
// employee's company dialog (refreshing this screen), dependants deleted after
// the question, and the "Fotos" pictures: bitmaps stored as JPEG, shared with
// the entity's employee record, opened from the private temporary folder only
// when they are pictures.
#include "entities/kinds/thirdparty/TerceiroFixture.h"

#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;
using terceiroteste::TelaTerceiro;

namespace {

class Listas : public TelaTerceiro {
protected:
    void SetUp() override {
        TelaTerceiro::SetUp();
        Linha(9001, 9001, "TR", 1, "A", 7);
        Vinculo(9001);
        // Done after the rows above are inserted, so that the log counts in a test include only
        // what the screen wrote.
        testdb::Exec("DELETE FROM vorna.parametro_log");
        // Returns true, as if the desktop had opened the file. The lambda holds this, so it must
        // not outlive the fixture object.
        os::DefineAcoesShell({[this](const QString &a) {
                                  abertos << a;
                                  return true;
                              },
                              nullptr, nullptr});
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which could not
        // write its pictures.
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override {
        // Removes the lambda that points to this object before the base tears down its part.
        os::DefineAcoesShell({});
        TelaTerceiro::TearDown();
    }
    // Writes a small one-colour picture and returns its path. Name and format are independent, so
    // a test can give a file an extension that does not match its content. EXPECT is used because
    // ASSERT cannot return from a function with a result.
    QString Imagem(const QString &nome, const char *formato) {
        QImage img(6, 4, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(img.save(caminho, formato));
        return caminho;
    }
    // Reads the stored bytes by description. They travel as base64 text; the line breaks
    // PostgreSQL puts into it are skipped by fromBase64.
    static QByteArray Arquivo(const char *descricao) {
        return QByteArray::fromBase64(Valor("SELECT encode(arquivo, 'base64') FROM vorna_rh.funcionario_arquivo "
                                            "WHERE descricao = $1",
                                            {QString::fromLatin1(descricao)})
                                          .toString()
                                          .toLatin1());
    }
    QStringList abertos;
    QTemporaryDir pasta;
};

TEST_F(Listas, CompanyLinksAddThroughTheDialogAndDeleteAfterTheQuestion) {
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Funcionario_Empresa *>(form);
        ASSERT_NE(d, nullptr);
        // The dialog belongs to the employee's screens; this field tells it that a third party is
        // being edited.
        EXPECT_EQ(d->Entidade, "Terceiro");
        d->qryLinha->FieldByName("CODIGO_EMPRESA").SetValue(2);
        EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    };
    Abre([&](TF_Entidade2_Terceiro *f) {
        f->AdicionaEmpresa1->Click();
        ASSERT_EQ(f->qryEmpresas->RecordCount(), 1) << "the screen's links refreshed by the dialog";
        EXPECT_EQ(f->qryEmpresas->FieldByName("RAZAO_SOCIAL").AsString(), "EMPRESA DOIS");
        // The answer is queued before the click, since the question is asked and answered inside
        // it.
        dlg.Answer(IDNO);
        f->ExcluiEmpresa1->Click();
        EXPECT_EQ(dlg.Last().text, "Deseja excluir esta linha (EMPRESA DOIS)?");
        EXPECT_EQ(f->qryEmpresas->RecordCount(), 1);
        dlg.Answer(IDYES);
        f->ExcluiEmpresa1->Click();
        EXPECT_EQ(f->qryEmpresas->RecordCount(), 0);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario_empresa"), 0);
    // One entry for the added link and one for the delete; the delete answered with No writes
    // none.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_RH.FUNCIONARIO_EMPRESA'"), 2)
        << "the insert and the delete";
}

TEST_F(Listas, DependantsListedWithNationalityAndStatusAndDeletedAtOnce) {
    testdb::Exec("DELETE FROM vorna_rh.dependente");
    // If the row exists already it is kept, possibly under another id. That is why the dependant
    // below takes the smallest id found in each table instead of a fixed 1.
    testdb::Exec("INSERT INTO vorna_rh.nacionalidade (id_nacionalidade, codigo_nacionalidade, descricao) VALUES "
                 "(1, 10, 'Brasileira') ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_rh.estado_civil (id_estado_civil, codigo_estado_civil, descricao) VALUES "
                 "(1, 1, 'Solteiro') ON CONFLICT DO NOTHING");
    testdb::Exec(
        "INSERT INTO vorna_rh.dependente (id_dependente, codigo_funcionario, nome, id_nacionalidade, id_estado_civil) "
        "SELECT 1, 9001, 'FILHO UM  ', min(n.id_nacionalidade), min(e.id_estado_civil) FROM vorna_rh.nacionalidade n, "
        "vorna_rh.estado_civil e");
    // This dependant has neither nationality nor marital status, and the screen does not list it:
    // one row is expected out of two.
    testdb::Exec("INSERT INTO vorna_rh.dependente (id_dependente, codigo_funcionario, nome) VALUES (2, 9001, 'SEM "
                 "NACIONALIDADE')");
    Abre([&](TF_Entidade2_Terceiro *f) {
        ASSERT_EQ(f->qryFuncDependente->RecordCount(), 1);
        dlg.Answer(IDYES);
        f->B_ExcluiDependente->Click();
        // The stored name ends in two spaces, and the question shows it without them.
        EXPECT_EQ(dlg.Last().text, "Deseja excluir esta linha (FILHO UM)?");
        EXPECT_EQ(f->qryFuncDependente->RecordCount(), 0);
    });
    // Dependant 2, which was never listed, must survive the deletion of the listed one.
    EXPECT_EQ(Valor("SELECT string_agg(id_dependente::text, ',') FROM vorna_rh.dependente").toString(), "2");
}

TEST_F(Listas, PicturesStoredAsJpegAndOpenedOnlyWhenTheyArePictures) {
    // the employee record's digital file of the entity is no picture: not listed
    testdb::Exec("INSERT INTO vorna_rh.funcionario_arquivo (id_funcionario_arquivo, id_funcionario, descricao, "
                 "arquivo) VALUES (901, 9001, 'contrato.pdf', '\\x25504446'), (902, 9001, 'falsa.jpg', 'texto'::bytea)");
    Abre([&](TF_Entidade2_Terceiro *f) {
        f->PageControl1->SetActivePage(f->tsFotos);
        // The tab's show handler, called directly, loads the pictures; the list is read right
        // after it.
        f->tsFotos->OnShow(f->tsFotos);
        // falsa.jpg is listed for its name although its content is plain text, so the content has
        // to be checked again before it is opened.
        ASSERT_EQ(f->qryFotos->RecordCount(), 1);
        dlg.ClearMessages();
        EXPECT_TRUE(f->AbreFoto(0).isEmpty()) << "not a picture: nothing handed to the desktop";
        EXPECT_TRUE(abertos.isEmpty());
        // Index 3 is past the single row: the result is an empty path and a message, not an error.
        EXPECT_EQ(f->AbreFoto(3), QString());
        EXPECT_EQ(dlg.Last().text, "Não há foto a ser exbida, cadastre ao menos uma!");
        // The file dialog's answer is queued first, because the button asks for the file during
        // the click.
        dlg.AnswerFile(Imagem(QStringLiteral("caminhao.bmp"), "BMP"));
        Clica(f->B_AdicionaArquivo);
        dlg.AnswerFile(Imagem(QStringLiteral("placa.jpg"), "JPG"));
        Clica(f->B_AdicionaArquivo);
        // Two added plus falsa.jpg. The order is now caminhao.bmp at 0, placa.jpg at 1 and
        // falsa.jpg at 2, which the indexes below rely on.
        ASSERT_EQ(f->qryFotos->RecordCount(), 3) << dlg.Texts().join(" | ").toStdString();
        // the new ones first, in the order of their keys
        EXPECT_FALSE(f->imgFotos[0]->Empty());
        EXPECT_TRUE(f->imgFotos[2]->Empty()) << "not a picture";
        const QString aberto = f->AbreFoto(0);
        // Exactly one path reached the desktop, the same one AbreFoto returned; the earlier
        // refusals added nothing.
        ASSERT_EQ(abertos, QStringList{aberto});
        EXPECT_EQ(QFileInfo(aberto).fileName(), "caminhao.bmp");
        QFile copia(aberto);
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        // The opened file is compared with the stored bytes, not with the bitmap picked: it keeps
        // the name caminhao.bmp but already holds JPEG data.
        EXPECT_EQ(copia.readAll(), Arquivo("caminhao.bmp")) << "byte for byte";
        // "Exclui Arquivo" on the current picture, after the question
        f->imgFotos[1]->OnClick(f->imgFotos[1]);
        // The click on picture 1 made placa.jpg the current row, so that is the one deleted.
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiArquivo);
        EXPECT_EQ(f->qryFotos->RecordCount(), 2);
    });
    // FF D8 are the two bytes a JPEG file begins with; a bitmap would begin with "BM".
    EXPECT_TRUE(Arquivo("caminhao.bmp").startsWith("\xFF\xD8")) << "a bitmap is stored as JPEG";
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario_arquivo WHERE descricao = 'placa.jpg'"), 0);
    // The two rows inserted at the start, contrato.pdf included, and caminhao.bmp.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario_arquivo WHERE id_funcionario = 9001"), 3);
}

} // namespace

namespace {

TEST_F(Listas, PhotoAndSignatureOfTheRowByteForByte) {
    const QString foto = Imagem(QStringLiteral("FOTO_BMP.jpg"), "JPG"); // a JPEG whose name says BMP
    // 27 letters and ".jpg" make 31 characters, one more than the limit of thirty.
    const QString longo = Imagem(QString(27, QLatin1Char('F')) + QStringLiteral(".jpg"), "JPG");
    const QString assinatura = Imagem(QStringLiteral("assinatura.BMP"), "BMP");
    // The column name is put into the text because a name cannot be bound as a parameter; the
    // callers pass fixed literals. A NULL column gives an empty array.
    auto guardado = [](const char *coluna) {
        return QByteArray::fromBase64(
            Valor(QStringLiteral("SELECT encode(%1, 'base64') FROM vorna_rh.funcionario WHERE codigo_funcionario = "
                                 "9001")
                      .arg(QLatin1String(coluna)))
                .toString()
                .toLatin1());
    };
    auto conteudo = [](const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    Abre([&](TF_Entidade2_Terceiro *f) {
        f->qryFuncionario->Edit();
        f->qryFuncionario->FieldByName("CNH").SetAsString("123");
        // The overlong name comes first, to show that the edit of CNH is saved even when the
        // picture itself is then refused.
        dlg.AnswerFile(longo);
        dlg.ClearMessages();
        f->imgFoto->OnDblClick(f->imgFoto);
        EXPECT_EQ(dlg.Texts(), QStringList{"O nome do arquivo não pode ter mais que trinta caracteres!"});
        EXPECT_EQ(Valor("SELECT cnh FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toString(), "123")
            << "the pending change is saved first";
        EXPECT_TRUE(guardado("FOTO").isEmpty());
        dlg.AnswerFile(foto);
        f->imgFoto->OnDblClick(f->imgFoto);
        EXPECT_FALSE(f->imgFoto->Empty()) << "decoded by its content";
        dlg.AnswerFile(assinatura);
        f->imgAssinatura->OnDblClick(f->imgAssinatura);
        EXPECT_FALSE(f->imgAssinatura->Empty());
    });
    // Photo and signature are stored exactly as picked, so the signature stays a bitmap, unlike
    // the pictures of the "Fotos" tab.
    EXPECT_EQ(guardado("FOTO"), conteudo(foto));
    EXPECT_EQ(guardado("ASSINATURA"), conteudo(assinatura));
    EXPECT_EQ(Valor("SELECT nome_arquivo_foto FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toString(),
              "FOTO_BMP.jpg");
    // shown again on the next opening
    Abre([](TF_Entidade2_Terceiro *f) {
        EXPECT_FALSE(f->imgFoto->Empty());
        EXPECT_FALSE(f->imgAssinatura->Empty());
    });
}

TEST_F(Listas, CloseQuestionSavesDropsOrKeepsTheScreen) {
    // The answer given, whether the screen must close, and the CNH the row must hold afterwards;
    // an empty one stands for NULL.
    const struct {
        const char *nome;
        bool demitido;
        int resposta; // 0: no question expected
        bool fecha;
        const char *cnh;
    } casos[] = {
        {"yes saves and closes", false, IDYES, true, "YES"},
        {"no drops and closes", false, IDNO, true, ""},
        {"cancel keeps the screen", false, IDCANCEL, false, ""},
        {"a dismissed row closes without a question", true, 0, true, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Resets the row for each case; otherwise the "YES" saved by the first would still be
        // there in the next three. An empty QVariant is bound as NULL, which clears the dismissal
        // date.
        testdb::Exec("UPDATE vorna_rh.funcionario SET cnh = NULL, data_demissao = $1 WHERE codigo_funcionario = 9001",
                     {c.demitido ? QVariant(QDate(2026, 6, 30)) : QVariant()});
        bool fechou = false;
        Abre(
            [&](TF_Entidade2_Terceiro *f) {
                f->qryFuncionario->Edit();
                // "YES" is typed only where it is to be saved. In the other cases "NO" is typed
                // and must never reach the table.
                f->qryFuncionario->FieldByName("CNH").SetAsString(c.resposta == IDYES ? "YES" : "NO");
                dlg.ClearMessages();
                // Queued only where a question is expected, so that no unused answer is left
                // waiting for a later one.
                if (c.resposta) dlg.Answer(c.resposta);
                fechou = Fecha(f);
                if (c.resposta) {
                    // Fatal, because front() on an empty list is undefined.
                    ASSERT_FALSE(dlg.Messages().empty());
                    EXPECT_EQ(dlg.Messages().front().text, "Deseja gravar os dados?");
                } else {
                    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
                }
                // After Cancel the screen is still open with its edit pending. Dropping it here
                // leaves nothing to ask about when the screen is closed for good.
                if (!fechou) f->qryFuncionario->Cancel();
            },
            true);
        EXPECT_EQ(fechou, c.fecha);
        // Read once the screen is gone. The dismissed row had a pending "NO" as well, and it was
        // dropped without a question.
        EXPECT_EQ(Valor("SELECT coalesce(cnh, '') FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001").toString(),
                  QLatin1String(c.cnh));
    }
}

} // namespace
