// The front of a cheque on a matrix printer: the amount in words over its two
// lines, the places of each field, and two cheques side by side.
#include "payments/ChequeMatricial.h"

#include "platform/data/Data.h"
#include "platform/print/MatrixPrinter.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Words that run over both lines have 110 positions, parentheses included. The 101 characters of
// longo take 103: 56 on the first line and 46 on the second, followed by 110 - 103 = 7 asterisks
// and the closing mark. In the last case 113 characters leave no room for that mark, so linha2
// ends unclosed and cabe is false.
TEST(ChequeMatricial, TheWordsLinesAreClosedWithAsterisks) {
    const QString cem = "CEM REAIS";
    const QString longo = "UM MILHÃO DUZENTOS E TRINTA E QUATRO MIL QUINHENTOS E SESSENTA E SETE REAIS "
                          "E OITENTA E NOVE CENTAVOS";   // 101 characters
    const struct {
        const char *nome;
        QString palavras, figura, linha1, linha2;
        bool cabe;
    } casos[] = {
        {"without the figures", cem, "", "(" + cem + QString(44, '*') + ")", "(" + QString(54, '*') + ")", true},
        {"with the figures", cem, "100,00", "(100,00)(" + cem + QString(35, '*') + ")", "(" + QString(57, '*') + ")", true},
        {"words over two lines", longo, "", "(" + longo.left(55), longo.mid(55) + QString(110 - (101 + 2), '*') + ")", true},
        {"words past position 110", longo + " DE REAIS  X", "", "(" + longo.left(55), (longo + " DE REAIS  X").mid(55, 55), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const LinhasExtenso l = LinhasExtensoCheque(c.palavras, c.figura);
        EXPECT_EQ(l.linha1, c.linha1);
        EXPECT_EQ(l.linha2, c.linha2);
        EXPECT_EQ(l.cabe, c.cabe);
    }
    // The first line is one position shorter with the figures: 1 + 9 + 44 + 1 = 55 without them,
    // and 8 for (100,00) plus 1 + 9 + 35 + 1 = 54 with them.
    EXPECT_EQ(LinhasExtensoCheque(cem, "").linha1.size(), 55);
    EXPECT_EQ(LinhasExtensoCheque(cem, "100,00").linha1.size(), 54);
}

TEST(ChequeMatricial, TwoChequesSideBySideAtTheirLayoutsPlaces) {
    LayoutChequeBanco l;
    l.linhaValor = 1, l.colunaValor = 50;
    l.linhaExtenso1 = 3, l.colunaExtenso1 = 5;
    l.linhaExtenso2 = 4, l.colunaExtenso2 = 1;
    l.linhaNominal = 5, l.colunaNominal = 5;
    l.linhaData = 7, l.colunaData = 30, l.linhaAno = 7, l.colunaAno = 60;
    // The second cheque starts 70 columns to the right on the same printer lines, so each of its
    // places is the layout's column plus 70.
    l.largura = 70;
    l.quantidadeCheques = 2;
    print::TMatrixPrinter p;
    p.TamanhoQteLinhas = 8;
    p.TamanhoQteColunas = l.largura * l.quantidadeCheques;
    p.Abrir();
    ChequeMatricial c;
    c.valor = data::Currency::FromUnits(100);
    c.palavras = "CEM REAIS";
    c.nominal = QString::fromUtf8("Transportes Pantanal S.A.");
    c.data = QDate(2026, 3, 9);
    c.cidade = QString::fromUtf8("Cuiabá");
    ImprimeFrenteCheque(p, l, c, 0);
    c.imprimeValorExtenso = true;
    c.nominal = QString(60, 'N');   // 55 characters or more: no asterisks
    ImprimeFrenteCheque(p, l, c, 1);
    const QStringList linhas = p.Paginas().at(0);
    EXPECT_EQ(linhas[0], QString(49, ' ') + "(100,00)" + QString(70 - 57, ' ') + QString(49, ' ') + "(100,00)");
    EXPECT_EQ(linhas[2].mid(4, 55), "(CEM REAIS" + QString(44, '*') + ")");
    EXPECT_EQ(linhas[2].mid(74), "(100,00)(CEM REAIS" + QString(35, '*') + ")");
    EXPECT_EQ(linhas[3].left(56), "(" + QString(54, '*') + ")");
    EXPECT_EQ(linhas[4].mid(4, 55), QString::fromUtf8("Transportes Pantanal S.A.") + QString(30, '*'));
    EXPECT_EQ(linhas[4].mid(74), QString(60, 'N').left(66));
    EXPECT_EQ(linhas[6].mid(29, 19), QString::fromUtf8("Cuiabá, 09    Março"));
    EXPECT_EQ(linhas[6].mid(59, 4), "2026");

    // With its parentheses this needs 122 positions, so the printing must end in an exception and
    // not in a shortened amount.
    c.palavras = QString(120, 'X');
    try {
        ImprimeFrenteCheque(p, l, c, 0);
        FAIL();
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().contains("não cabe")) << e.Message().toStdString();
    }
}

} // namespace
