// The person's digital files: sizes in KB up to a megabyte, shared by every
// employee row of the entity, stored and opened byte for byte from the user's
// private temporary folder under a cleaned name, a script opened only after
// the user's yes.
#include "entities/kinds/employee/FuncionarioFixture.h"

#include "platform/os/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace ui;
using entidadeteste::Clica;
using funcionarioteste::Funcionario;

namespace {

// Entity 9001 has two employee rows, 9001 in company 1 and 9301 in company 2, and no files at the
// start. The paths the screen asks to open are gathered in abertos, and pasta holds the files a
// test offers for adding.
class Arquivos : public Funcionario {
protected:
    void SetUp() override {
        Funcionario::SetUp();
        testdb::Exec("DELETE FROM vorna_rh.funcionario_arquivo");
        testdb::Exec(
            "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
            "codigo_re, situacao, referencia_numerica) VALUES (9001, 'X', 9001, 'PR', 1, 1, 'A', 9), (9301, "
            "'X', 9001, 'PR', 2, 1, 'A', 9)");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        // The action notes the path and reports success, so no program starts. It captures this,
        // so TearDown must take it out before the fixture is gone.
        os::DefineAcoesShell({[this](const QString &a) {
                                  abertos << a;
                                  return true;
                              },
                              nullptr});
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override {
        os::DefineAcoesShell({});
        Funcionario::TearDown();
    }
    // Writes conteudo under pasta and gives back the full path. The QFile closes as the method
    // ends, so the bytes are written out before the screen reads them.
    QString Grava(const QString &nome, const QByteArray &conteudo) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    QStringList abertos;
    QTemporaryDir pasta;
};

TEST_F(Arquivos, SizesAndTheEntitysRowsShareThem) {
    // The unit changes at 1048576 bytes, not at what the text rounds to: 1048575 / 1024 is
    // 1023.999, shown as 1,024.00 KB, and one byte more is 1.00 MB.
    const struct {
        int bytes;
        const char *tamanho;
    } casos[] = {{0, "0.00 KB"},
                 {1536, "1.50 KB"},
                 {1048575, "1,024.00 KB"},
                 {1048576, "1.00 MB"},
                 {3 * 1048576 / 2, "1.50 MB"}};
    int n = 0;
    // The braced list is evaluated left to right, so ++n comes before the name is made: the first
    // row is 1 with arquivo1.bin. The rows go in in the order of casos, which the loop over the
    // grid below counts on.
    for (const auto &c : casos)
        testdb::Exec(
            "INSERT INTO vorna_rh.funcionario_arquivo VALUES ($1, 9001, $2, decode(repeat('00', $3), 'hex'), "
            "now())",
            {++n, QStringLiteral("arquivo%1.bin").arg(n), c.bytes});
    // Company 2 opens row 9301, which must list the same five files as row 9001.
    for (const int empresa : {1, 2}) {
        SCOPED_TRACE(empresa);
        Abre(
            [&](TF_Entidade2_Funcionario *f) {
                MostraAba(f->tsFolha);
                MostraAba(f->tsArquivos);
                ASSERT_EQ(f->Q_Arquivo->RecordCount(), int(std::size(casos)));
                f->Q_Arquivo->First();
                for (const auto &c : casos) {
                    EXPECT_EQ(f->Q_Arquivo->FieldByName("TAMANHO").AsString(), c.tamanho) << c.bytes;
                    f->Q_Arquivo->Next();
                }
            },
            0, empresa);
    }
}

TEST_F(Arquivos, AddOpenAndDeleteByteForByte) {
    QByteArray conteudo;
    // 7 is odd, so i * 7 cut to a byte runs through all 256 values, zero and line breaks included;
    // a copy that treated the content as text would come out different.
    for (int i = 0; i < 70000; ++i)
        conteudo.append(char(i * 7));
    const QString origem = Grava(QStringLiteral("contrato de trabalho.pdf"), conteudo);
    const QString script = Grava(QStringLiteral("rotina.sh"), "#!/bin/sh\necho oi\n");
    Abre([&](TF_Entidade2_Funcionario *f) {
        dlg.AnswerFile(origem);
        EXPECT_TRUE(Clica(f->B_AdicionaArquivo));
        dlg.AnswerFile(script);
        EXPECT_TRUE(Clica(f->B_AdicionaArquivo));
        ASSERT_EQ(f->Q_Arquivo->RecordCount(), 2);
        // The contract was added first, so it is the first line; what opens is a copy in the
        // private folder, compared with the original bytes.
        f->Q_Arquivo->First();
        const QString aberto = f->AbreArquivoDigital();
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_EQ(QFileInfo(aberto).fileName(), "contrato de trabalho.pdf");
        EXPECT_TRUE(aberto.startsWith(os::PastaTemporariaPrivada()));
        QFile lido(aberto);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), conteudo);
        // a script asks first; no keeps it closed
        f->Q_Arquivo->Last();
        dlg.ClearMessages();
        dlg.Answer(mrNo);
        f->AbreArquivoDigital();
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().type, mtWarning);
        EXPECT_EQ(abertos.size(), 1);
        // The grid is still on its last line, the script, so the contract is the one left.
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiArquivo);
        EXPECT_EQ(f->Q_Arquivo->RecordCount(), 1);
    });
    EXPECT_EQ(
        Conta(
            "SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_RH.FUNCIONARIO_ARQUIVO' AND "
            "id_entidade = 9001"),
        3)
        << "two added, one deleted";
}

TEST_F(Arquivos, AFileNeedsTheRowsCompany) {
    // With no row for the entity the screen has no company, and adding stops at the warning with
    // nothing stored.
    testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE id_entidade = 9001");
    Abre([&](TF_Entidade2_Funcionario *f) {
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_AdicionaArquivo));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, QStringLiteral("A Empresa deve ser selecionada"));
        EXPECT_EQ(dlg.Last().type, mtWarning);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_rh.funcionario_arquivo"), 0);
}

} // namespace
