// The employee's photo and signature: files chosen by the user, stored byte
// for byte, the photo's name at most 30 characters and decoded by its content,
// the signature a bitmap whose extension is ".bmp" or ".BMP".
#include "entities/kinds/employee/FuncionarioFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace ui;
using entidadeteste::Clica;
using funcionarioteste::Funcionario;

namespace {

// Starts each test with one employee, 9001, and an empty temporary folder. A test writes a picture
// there, offers its path through the scripted file dialog, double-clicks the image on the screen
// and then compares the database column with the file on disk.
class Imagens : public Funcionario {
protected:
    void SetUp() override {
        Funcionario::SetUp();
        testdb::Exec(
            "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
            "codigo_re, situacao, referencia_numerica) VALUES (9001, 'X', 9001, 'PR', 1, 1, 'A', 9)");
        // A fatal failure in SetUp keeps the test body from running, so no picture is written to a
        // folder that could not be created.
        ASSERT_TRUE(pasta.isValid());
    }
    // A picture of `largura` x 3 pixels in that format, written under that name.
    QString Arquivo(const QString &nome, const char *formato, int largura = 4) {
        QImage img(largura, 3, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString caminho = pasta.filePath(nome);
        // The format is passed explicitly, so the encoder follows it and not the file's suffix.
        // That is how "assinatura.png" can hold real bitmap bytes.
        EXPECT_TRUE(img.save(caminho, formato));
        return caminho;
    }
    static QByteArray Conteudo(const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray Guardado(const char *coluna) {
        // PostgreSQL breaks long base64 text into lines; fromBase64 skips the line breaks by
        // default, so the bytes come back whole. A NULL column gives an empty array. The column
        // name is spliced in as text because an identifier cannot be a bound value.
        return QByteArray::fromBase64(
            Valor(QStringLiteral(
                      "SELECT encode(%1, 'base64') FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                      .arg(QLatin1String(coluna)))
                .toString()
                .toLatin1());
    }
    // The folder and its files are deleted with the fixture, so paths from Arquivo hold only
    // within one test.
    QTemporaryDir pasta;
};

TEST_F(Imagens, PhotoNameLengthAndContent) {
    // The limit counts the extension: 26 letters plus ".jpg" make 30 and pass, 27 plus ".jpg" make
    // 31 and are refused.
    const QString trinta = QString(26, QLatin1Char('F')) + QStringLiteral(".jpg");
    const QString trintaEUm = QString(27, QLatin1Char('F')) + QStringLiteral(".jpg");
    ASSERT_EQ(trinta.size(), 30);
    // a JPEG whose name says BMP is shown by what it is
    const QString enganoso = Arquivo(QStringLiteral("FOTO_BMP.jpg"), "JPG", 7);
    Abre([&](TF_Entidade2_Funcionario *f) {
        dlg.AnswerFile(Arquivo(trintaEUm, "JPG"));
        dlg.ClearMessages();
        f->imgFotoDblClick(f->imgFoto);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text,
                  QStringLiteral("O nome do arquivo não pode ter mais que trinta caracteres!"));
        EXPECT_EQ(dlg.Last().type, mtInformation);
        EXPECT_TRUE(Guardado("FOTO").isEmpty());
        dlg.AnswerFile(Arquivo(trinta, "JPG"));
        f->imgFotoDblClick(f->imgFoto);
        EXPECT_EQ(Valor("SELECT nome_arquivo_foto FROM vorna_rh.funcionario WHERE codigo_funcionario = 9001")
                      .toString(),
                  trinta);
        EXPECT_EQ(Guardado("FOTO"), Conteudo(pasta.filePath(trinta))) << "byte for byte";
        dlg.AnswerFile(enganoso);
        // Emptied first, because the picture from the previous choice would otherwise satisfy the
        // check below even if the new file were never drawn.
        f->imgFoto->Clear();
        f->imgFotoDblClick(f->imgFoto);
        EXPECT_FALSE(f->imgFoto->Empty());
    });
    EXPECT_EQ(Guardado("FOTO"), Conteudo(enganoso));
    // One log row for each of the two accepted photos; the refused 31-character name adds none.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_RH.FUNCIONARIO' AND "
                    "nome_campo "
                    "= 'FOTO'"),
              2)
        << "logged, the value kept to the log's width";
}

TEST_F(Imagens, SignatureIsABitmapByItsExtension) {
    // The files all hold bitmap content, so the name alone decides: the mixed-case ".Bmp" is
    // refused just as ".png" is.
    const struct {
        const char *nome;
        bool aceita;
    } casos[] = {{"assinatura.bmp", true},
                 {"ASSINATURA.BMP", true},
                 {"assinatura.Bmp", false},
                 {"assinatura.png", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The row is shared by the cases, so the bitmap an accepted case stored must go before a
        // refused one expects an empty column.
        testdb::Exec("UPDATE vorna_rh.funcionario SET assinatura = NULL WHERE codigo_funcionario = 9001");
        const QString caminho = Arquivo(QString::fromLatin1(c.nome), "BMP");
        Abre([&](TF_Entidade2_Funcionario *f) {
            dlg.AnswerFile(caminho);
            dlg.ClearMessages();
            f->imgAssinaturaDblClick(f->imgAssinatura);
            if (c.aceita) {
                EXPECT_TRUE(dlg.Messages().empty());
                EXPECT_FALSE(f->imgAssinatura->Empty());
            } else {
                // Inside the lambda a failed ASSERT leaves only the lambda; the stored bytes are
                // still compared after the screen closes.
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, QStringLiteral(" Arquivo Bitmap(bmp) inválido! "));
                EXPECT_EQ(dlg.Last().type, mtError);
            }
        });
        EXPECT_EQ(Guardado("ASSINATURA"), c.aceita ? Conteudo(caminho) : QByteArray());
    }
}

} // namespace
