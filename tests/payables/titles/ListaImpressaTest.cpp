// The printed list of payable titles: the status marks, the company, one
// line per title listed and the four sums to the cent.
#include "TitulosFixture.h"

#include "frame/forms/U_Preview.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace titulostest;
using namespace ui;

namespace {

class ListaImpressa : public Titulos {};

TEST_F(ListaImpressa, MarksLinesAndSumsToTheCent) {
    Titulo(9101, "LI-1", "100.10");
    Titulo(9102, "LI-2", "0.01");
    Titulo(9103, "LI-3", "1234.56", "D", "data_baixa = current_date, valor_pago = 1234.56");
    lista->Show();
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(false);
    lista->CheckBox3->SetChecked(false);
    lista->B_Pesquisa->Click();
    ASSERT_EQ(lista->Q_TituloPagar->RecordCount(), 2);
    QTemporaryDir dir;
    QString texto;
    int previas = 0;
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_Preview *>(f);
        if (!p) return;
        ++previas;
        // a second click while the list prints is ignored
        lista->B_PrintClick(lista->B_Print);
        const QString pdf = dir.filePath("lista.pdf");
        p->Report()->ExportToPdf(pdf);
        QProcess t;
        t.start("pdftotext", {"-layout", pdf, "-"});
        t.waitForFinished();
        texto = QString::fromUtf8(t.readAllStandardOutput());
        p->Close();
    };
    ASSERT_TRUE(lista->B_Print->Enabled());
    lista->B_Print->Click();
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Listagem de Títulos a Pagar"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("[X] Abertos"));
    EXPECT_TRUE(texto.contains("[ ] Liquidados"));
    EXPECT_TRUE(texto.contains("Empresa: <Todas>"));
    EXPECT_TRUE(texto.contains("LI-1"));
    EXPECT_TRUE(texto.contains("LI-2"));
    EXPECT_FALSE(texto.contains("LI-3")); // settled: not listed
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Vr. Atualizado")));
    EXPECT_TRUE(texto.contains("100,11")) << texto.toStdString(); // the original amounts' sum
    EXPECT_TRUE(texto.contains("VORNA - Sistemas Corporativos"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Usuário: ")));
    // the grid is usable again, and only the button prints
    EXPECT_TRUE(lista->DBGrid1->Enabled());
    previas = 0;
    lista->B_PrintClick(nullptr);
    EXPECT_EQ(previas, 0);
}

} // namespace
