// The printed list of payable titles: the status marks, the company, one
// line per title listed and the four sums to the cent.
#include "TitulosFixture.h"

#include "frame/forms/U_Preview.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace titulostest;
using namespace ui;

namespace {

// Drives the titles list form and checks what a user would get from it. One test filters the list,
// clicks the print button and, while the preview is up, exports its report to a PDF whose text it
// reads with pdftotext. The other fills the payment tables and reads the payment columns straight
// from the list's query. In the printing test the dlg->OnModal handler must be in place before the
// click, because the checks that follow read the count and the text it collected.
class ListaImpressa : public Titulos {};

TEST_F(ListaImpressa, MarksLinesAndSumsToTheCent) {
    // LI-1 and LI-2 are the open titles, so the printed sum must be 100.10 + 0.01 = 100.11. LI-3
    // has a write-off date; if it slipped in, the sum would be 1334.67.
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
        // Counted before the nested click, so a second preview opened from inside this handler
        // would push the count past the 1 expected below.
        ++previas;
        // a second click while the list prints is ignored
        lista->B_PrintClick(lista->B_Print);
        const QString pdf = dir.filePath("lista.pdf");
        p->Report()->ExportToPdf(pdf);
        QProcess t;
        t.start("pdftotext", {"-layout", pdf, "-"});
        // The output is read only after pdftotext has ended; read earlier, the text could be cut
        // short.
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
    // The handler is still installed, so a preview opened by the null sender would be counted from
    // 0 again.
    previas = 0;
    lista->B_PrintClick(nullptr);
    EXPECT_EQ(previas, 0);
}

} // namespace

namespace {

// The list's payment columns: the bank, branch and account of the payments'
// movements, "DIVERSOS"/"DIVERSAS" when they differ.
TEST_F(ListaImpressa, PaymentBankColumns) {
    // Deletes from payments down to branches, the reverse of the inserts below, because each row
    // names a row of the next table by its key.
    for (const char *t : {"vorna_fin.pagamento_titulo", "vorna_fin.movimento_bancario", "vorna_fin.conta_corrente",
                          "vorna_fin.agencia"})
        testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES"
                 " (1, 237, '2290'), (2, 341, '0123')");
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                 " numero_conta) VALUES (1, 1, 1, '0012345'), (2, 2, 1, '0045678')");
    testdb::Exec("INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                 " codigo_especie_movimento, documento, data) VALUES (1, 1, 'DEB', '11', current_date),"
                 " (2, 2, 'DEB', '12', current_date), (3, 1, 'DEB', '13', current_date)");
    Titulo(9201, "PB-1", "100.00");
    Titulo(9202, "PB-2", "100.00");
    // PB-1 is paid by movements 1 and 3, both on account 1, so only the documents 11 and 13
    // differ. PB-2 is paid by movements 1 and 2, on two accounts of two banks, so all four columns
    // differ.
    testdb::Exec("INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,"
                 " sequencial_movimento_bancario, data, valor_bruto, valor_liquido) VALUES"
                 " (1, 9201, 1, current_date, 10, 10), (2, 9201, 3, current_date, 10, 10),"
                 " (3, 9202, 1, current_date, 10, 10), (4, 9202, 2, current_date, 10, 10)");
    AbreTodos();
    auto linha = [&](qlonglong chave) {
        // A title that is not found is reported here, since the fields below would then be read
        // from some other row.
        EXPECT_TRUE(lista->Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", chave));
        data::TQuery *q = lista->Q_TituloPagar;
        return q->FieldByName("CODIGO_BANCO_PAGAMENTO").AsString() + "|" +
               q->FieldByName("CODIGO_AGENCIA_PAGAMENTO").AsString() + "|" +
               q->FieldByName("NUMERO_CONTA_PAGAMENTO").AsString() + "|" +
               q->FieldByName("DOCUMENTO_PAGAMENTO").AsString();
    };
    EXPECT_EQ(linha(9201), "237|2290|0012345|DIVERSOS");
    EXPECT_EQ(linha(9202), "DIVERSOS|DIVERSAS|DIVERSAS|DIVERSOS");
}

} // namespace
