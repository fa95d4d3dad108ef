// "erp-host carta-frete" and "erp-host romaneio avisar" on the demo rows: the
// freight letters of the demo CT-e to PDF with the reprint answered, and the
// carrier notices of the demo manifests queued.
#include "ComandoDemoTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using CartaFreteDemo = ComandoDemo;

// Runs two host commands through the shared fixture, whose Executa returns the command's code and
// whose saida holds the lines it printed. Output is matched against exact texts, so a changed
// wording or line order fails here. The tests then look at what the command left behind: the
// opening bytes of the PDF in a temporary folder, or the rows in vorna.notificacao.
TEST_F(CartaFreteDemo, TheLettersOfTheDemoGoToPdfAndTheCleanReprintIsRecorded) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cartas.pdf");
    ASSERT_EQ(Executa("carta-frete", {"--cte", "93801,93802,93803", "--pdf", pdf, "--reimpressao", "sim"}), 0)
        << saida.join('\n').toStdString();
    // The whole list is compared, so order counts. The already printed letter goes to a second
    // file, cartas-2.pdf, and 93902 alone shows two emissions.
    EXPECT_EQ(saida, (QStringList{"Carta frete: 2 página(s) em " + pdf,
                                  "Carta Frete  Nº [15102] já impressa. Deseja reimprimir? -> sim",
                                  "Carta frete: 1 página(s) em " + dir.filePath("cartas-2.pdf"),
                                  "Carta frete 93901 (CT-e 93801): 1 emissão(ões)",
                                  "Carta frete 93902 (CT-e 93802): 2 emissão(ões)",
                                  "Carta frete 93903 (CT-e 93803): 1 emissão(ões)"}));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    // An option without its value ends with code 2.
    EXPECT_EQ(Executa("carta-frete", {"--cte"}), 2);
}

TEST_F(CartaFreteDemo, TheDemoManifestsNoticesAreQueuedForBothAddresses) {
    ASSERT_EQ(Executa("romaneio", {"avisar", "--nota", "93101,93121"}), 0) << saida.join('\n').toStdString();
    EXPECT_EQ(saida.mid(0, 5), (QStringList{"Enviando e-mail para Transportadora ...",
                                            "E-mail do Romaneio (93002) enviado para Transportadora (93500).",
                                            "E-mail do Romaneio (93001) enviado para Transportadora (93500).",
                                            "E-mail do Romaneio (93001) enviado para Transportadora (93500).",
                                            "Envio de email para Transportadora finalizado."}));
    // Five lines are pinned by text above; the other six are held by this count alone.
    EXPECT_EQ(saida.size(), 11);
    // The count covers both addresses together, so it proves the total of six but not how they
    // split.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.notificacao WHERE tabela = 'VORNA_NFE.NOTA_FISCAL'"
                             " AND destinatario IN ('logistica@rioverde.com.br', 'frota@rioverde.com.br') AND codigo_empresa = 2"
                             " AND remetente = 'faturamento.filial@serraazul.com.br'")
                  .toInt(),
              6);
    EXPECT_EQ(Executa("romaneio", {"enviar"}), 2);
}

} // namespace
