// Shipping files of the manager: the four text kinds written from one
// layout and two records, byte for byte against files written by hand
// (Windows-1252, CR LF), a kind the writer does not write, the padding to a
// format's width, and an invoice's file built through the shipping-data view.
#include "edocs/manager/U_eDoc.h"
#include "frame/FrameFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo " + caminho.toUtf8() + ">";
    return f.readAll();
}

// Layout 71 in the order of the test query's columns; layout 72 the few
// fields of the invoice test.
class ExpedicaoFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        for (const char *sql : {"DELETE FROM vorna_ven.layout_exp_rec_campos",
                                "DELETE FROM vorna_ven.layout_arquivo_exp_rec WHERE id_layout_arquivo_exp_rec > 70"})
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato)"
                     " VALUES (71, 'EXPEDIÇÃO TESTE', 'F'), (72, 'EXPEDIÇÃO POR NOTA', 'P')");
        // position: field, format
        testdb::Exec("INSERT INTO vorna_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem, campo, formato)"
                     " VALUES (71, 10, 'TEXTO_FIXO', 'H;1|A'), (71, 20, 'NUMERO_NOTA', '000000'),"
                     " (71, 30, 'ITEM', '99990,99'), (71, 40, 'NOME_DESTINATARIO', 'XXXXXXXXXX'),"
                     " (71, 50, 'DATA_EMISSAO', 'yyyy-mm-dd'), (71, 60, 'TEXTO_FIXO', 'A;B|C'),"
                     " (71, 70, 'UNIDADE_MEDIDA', 'XXXXX'), (71, 80, 'SERIE', '9999990,00'),"
                     " (71, 90, 'HORA_EMISSAO', 'HH24:MI'), (71, 95, 'ITEM', '0000')");
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        f->Free();
        DataBaseFixture::TearDown();
    }
    // Two records in the columns of layout 71: a null weight with a "9"
    // format, a name longer than its ten places and one shorter with
    // accents, a date in the program's format, a comma inside a text.
    static void AbreDados(data::TQuery &q) {
        q.SetSQLText(QStringLiteral(
            "SELECT texto AS \"Texto Fixo Início\", numero AS \"Número da Nota\", peso AS \"Peso Bruto\","
            "       nome AS \"Razão Social\", emissao AS \"Data de Emissão\", texto AS \"Texto Fixo Separador\","
            "       obs AS \"Observação\", total AS \"Valor Total\", saida AS \"Hora de Saída\","
            "       volumes AS \"Volumes\""
            "  FROM (VALUES (1, NULL::varchar, 123::numeric, NULL::numeric, 'FRIGORIFICO BOM BOI LTDA'::varchar,"
            "                '25/12/2023'::varchar, '1,5'::varchar, 1500.5::numeric, '25/12/2023 14:30:00'::varchar,"
            "                7::integer),"
            "               (2, NULL, 45, 12.5, 'AÇOUGUE SÃO JOÃO', '01/02/2024', 'abc', 0, '01/02/2024 08:05:00', 12))"
            "       AS t (k, texto, numero, peso, nome, emissao, obs, total, saida, volumes)"
            " ORDER BY k"));
        q.Open();
    }
    TF_eDoc *f = nullptr;
    QTemporaryDir pasta;
};

TEST_F(ExpedicaoFixture, EachTextKindMatchesItsHandWrittenFile) {
    for (const char *tipo : {"F", "P", "I", "T"}) {
        SCOPED_TRACE(tipo);
        data::TQuery q;
        AbreDados(q);
        const QString arquivo = pasta.filePath(QStringLiteral("EXPEDICAO_NF123.txt"));
        f->gerarArquivoExpedicaoTexto(q, QString::fromLatin1(tipo), 71, arquivo);
        EXPECT_EQ(Bytes(arquivo),
                  Bytes(QStringLiteral(ERP_FIXTURES_DIR "/expedicao/") + QString::fromLatin1(tipo) +
                        QStringLiteral(".txt")));
        // the formats are read once for the whole file
        EXPECT_EQ(f->leiturasLayoutExpedicao, 1);
        EXPECT_EQ(f->campoAtualExpedicao, QStringLiteral("10 - Volumes"));
    }
}

// A record changed in memory (its values no longer the server's text) is
// written as it would be from the server, beside records that are not.
TEST_F(ExpedicaoFixture, ARecordChangedInMemoryIsWrittenAsTheServersRecords) {
    for (const char *tipo : {"F", "T"}) {
        SCOPED_TRACE(tipo);
        data::TQuery q;
        q.CachedUpdates = true;
        AbreDados(q);
        q.Edit();
        for (const char *campo : {"Número da Nota", "Peso Bruto", "Razão Social", "Data de Emissão", "Valor Total"}) {
            data::TField &c = q.FieldByName(QString::fromUtf8(campo));
            c.SetValue(c.Value());
        }
        q.Post();
        q.First();
        const QString arquivo = pasta.filePath(QStringLiteral("EXPEDICAO_NF123.txt"));
        f->gerarArquivoExpedicaoTexto(q, QString::fromLatin1(tipo), 71, arquivo);
        EXPECT_EQ(Bytes(arquivo),
                  Bytes(QStringLiteral(ERP_FIXTURES_DIR "/expedicao/") + QString::fromLatin1(tipo) +
                        QStringLiteral(".txt")));
    }
}

TEST_F(ExpedicaoFixture, OtherKindsLeaveAnEmptyFileInPlaceOfAnOldOne) {
    for (const char *tipo : {"J", "E", ""}) {
        SCOPED_TRACE(tipo);
        const QString arquivo = pasta.filePath(QStringLiteral("EXPEDICAO_NF9.txt"));
        {
            QFile velho(arquivo);
            ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
            velho.write("conteúdo anterior\r\n");
        }
        data::TQuery q;
        AbreDados(q);
        f->gerarArquivoExpedicaoTexto(q, QString::fromLatin1(tipo), 71, arquivo);
        EXPECT_EQ(Bytes(arquivo), QByteArray());
    }
}

TEST_F(ExpedicaoFixture, WritingStartsAtTheCurrentRecord) {
    data::TQuery q;
    AbreDados(q);
    q.Next();
    const QString arquivo = pasta.filePath(QStringLiteral("EXPEDICAO_NF45.txt"));
    f->gerarArquivoExpedicaoTexto(q, QStringLiteral("F"), 71, arquivo);
    const QByteArray todas = Bytes(QStringLiteral(ERP_FIXTURES_DIR "/expedicao/F.txt"));
    EXPECT_EQ(Bytes(arquivo), todas.mid(todas.indexOf("\r\n") + 2));
}

TEST_F(ExpedicaoFixture, ValuesArePaddedOrCutToTheFormatsWidth) {
    struct Caso {
        const char *mascara;
        QVariant valor;
        const char *esperado;
    };
    for (const Caso &c : {Caso{"XXXXX", QStringLiteral("abc"), "abc  "},
                          Caso{"XXX", QStringLiteral("abcdef"), "abc"},
                          Caso{"XXXX", QVariant(), "    "},
                          Caso{"XXXX", QString(), "    "},
                          Caso{"XXXXXX", 42, "42    "},
                          Caso{"XX", QStringLiteral("ÇÃO"), "ÇÃ"}}) {
        SCOPED_TRACE(c.mascara);
        QString r;
        TF_eDoc::completarComEspacos(QString::fromLatin1(c.mascara), c.valor, r);
        EXPECT_EQ(r, QString::fromUtf8(c.esperado));
    }
}

TEST_F(ExpedicaoFixture, AnInvoicesFileIsBuiltFromTheLayoutsFieldsInTheTemporaryFolder) {
    testdb::Exec("DELETE FROM vorna_nfe.item_nota WHERE id_nota_fiscal = 7101");
    testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 7101");
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, numero_nota, serie, data_emissao) VALUES"
                 " (7101, 5512, '1', '2024-03-09 16:45:10')");
    testdb::Exec("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida) VALUES"
                 " (710102, 7101, 'CX'), (710101, 7101, 'KG')");
    testdb::Exec("INSERT INTO vorna_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem, campo, formato)"
                 " VALUES (72, 1, 'TEXTO_FIXO', 'EXP;01'), (72, 2, 'NUMERO_NOTA', '00000000'),"
                 " (72, 3, 'DATA_EMISSAO', 'dd.mm.yy'), (72, 4, 'HORA_EMISSAO', 'HH24MI'),"
                 " (72, 5, 'TEXTO_FIXO', 'A;B'), (72, 6, 'ITEM', '000'), (72, 7, 'UNIDADE_MEDIDA', 'XXX')");
    const QString arquivo = f->gerarArquivoExpedicaoNota(7101, 72);
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/EXPEDICAO_NF5512.txt"))) << arquivo.toStdString();
    EXPECT_EQ(Bytes(arquivo), QByteArray("EXP;01;00005512;09.03.24;1645;A B;1;KG\r\n"
                                         "EXP;01;00005512;09.03.24;1645;A B;2;CX\r\n"));
    QFile::remove(arquivo);

    // a field outside the catalogue is not read; an invoice that does not exist is said
    testdb::Exec("UPDATE vorna_ven.layout_exp_rec_campos SET campo = 'SERIE; DROP' WHERE ordem = 7");
    EXPECT_EQ(Bytes(f->gerarArquivoExpedicaoNota(7101, 72)),
              QByteArray("EXP;01;00005512;09.03.24;1645;A B;1\r\nEXP;01;00005512;09.03.24;1645;A B;2\r\n"));
    try {
        f->gerarArquivoExpedicaoNota(7199, 72);
        ADD_FAILURE() << "sem erro";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nota fiscal 7199 não encontrada."));
    }
}

} // namespace
