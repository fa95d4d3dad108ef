// The receivables list's "Gerar" ticks and selection buttons, its batch
// slip run over a recording slip service (new slips through the record, the
// others shown again, each title's problem kept as its inconsistency), the
// inconsistency dialog and the printed list.
#include "ReceberFixture.h"

#include "frame/forms/U_Preview.h"
#include "receivables/titles/BoletosTituloReceber.h"
#include "receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QTemporaryDir>

using namespace recebertest;
using namespace ui;

namespace {

// What the run asked of the slips, in order.
class BoletosGravados : public receber::ServicoBoletos {
public:
    // Each call is noted as one line of text with its arguments, booleans as 0 or 1, so a test can
    // compare the whole run, order included.
    QStringList chamadas;
    QSet<qint64> falha;   // titles whose dialog raises an error
    // Holds the detail form's batch flag as it was during NovosBoletos. The flag is off again
    // after the run, so it has to be caught here.
    bool loteMarcado = false;
    void NovosBoletos(TF_Titulo_Receber_Novo *lista) override {
        loteMarcado = lista->F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber;
        QStringList k;
        for (qint64 c : lista->TitulosMarcados())
            k << QString::number(c);
        chamadas << "novos " + k.join(',');
    }
    void DialogoEmissao(TF_Titulo_Receber_Novo *, qint64 chave, bool novos) override {
        // Throws before the call is noted, so a failing title leaves no entry in chamadas.
        if (falha.contains(chave)) throw data::Exception(QStringLiteral("Conta sem homologação"));
        chamadas << QStringLiteral("dialogo %1 %2").arg(chave).arg(int(novos));
    }
    void ImprimeBoletoGerado(qint64 empresa, qint64 chave, bool visualizar) override {
        chamadas << QStringLiteral("imprime %1 %2 %3").arg(empresa).arg(chave).arg(int(visualizar));
    }
    void RelatorioDivergencia(TF_Titulo_Receber_Novo *) override { chamadas << "divergencia"; }
};

// Puts the recording service in place of the registered one for the length of each test.
class Boletos : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        // Registering returns the service that was there before, which is kept for TearDown.
        anterior = receber::RegistraServicoBoletos(&servico);
    }
    void TearDown() override {
        // The old service goes back first, while servico still exists; otherwise the registry
        // would keep a pointer to a destroyed member.
        receber::RegistraServicoBoletos(anterior);
        Receber::TearDown();
    }
    // the list by due date
    void PorVencimento() {
        // Sorting by due date fixes the order in which marked titles are returned, which the tests
        // compare.
        Pesquisa(true, true, true);
        lista->grd_TituloReceberTitleClick(Coluna("DATA_VENCIMENTO"));
    }
    // Acts as a click on the tick, so it toggles: calling it twice for a title clears the tick.
    // The title stays the current row.
    void Marca(qint64 chave) {
        auto &q = *lista->Q_Titulo_Receber;
        ASSERT_TRUE(q.Locate("CHAVE", chave));
        lista->grd_TituloReceberCellClick(Coluna("check"));
    }
    TColumn *Coluna(const char *campo) {
        for (int i = 0; i < lista->grd_TituloReceber->Columns()->Count(); ++i)
            if (lista->grd_TituloReceber->Columns()->Items(i)->FieldName() == QLatin1String(campo))
                return lista->grd_TituloReceber->Columns()->Items(i);
        return nullptr;
    }
    BoletosGravados servico;
    receber::ServicoBoletos *anterior = nullptr;
};

TEST_F(Boletos, TicksStayOutOfTheTitleRows) {
    Titulo(40, "B-40", "10.00", 10);
    Titulo(41, "B-41", "20.00", 11);
    Titulo(42, "B-42", "30.00", 12);
    PorVencimento();
    Marca(42);
    Marca(40);
    // 42 was ticked first, yet 40 comes first in the result, as it is due two days earlier.
    EXPECT_EQ(lista->TitulosMarcados(), (QList<qint64>{40, 42}));   // in the list's order
    EXPECT_TRUE(lista->vSelecao);
    // The tick must not count as a change to the title, or it would be waiting to be saved with
    // the row.
    EXPECT_FALSE(lista->Q_Titulo_Receber->UpdatesPending());
    Marca(40);   // a second click unticks
    EXPECT_EQ(lista->TitulosMarcados(), (QList<qint64>{42}));
    // Only 42 is ticked at this point, so inverting gives the other two.
    lista->b_InverterSelecao->Click();
    EXPECT_EQ(lista->TitulosMarcados(), (QList<qint64>{40, 41}));
    lista->b_SelecionarTodos->Click();
    EXPECT_EQ(lista->TitulosMarcados().size(), 3);
    lista->b_DesmarcarTodos->Click();
    EXPECT_TRUE(lista->TitulosMarcados().isEmpty());
    // a search starts without ticks
    Marca(41);
    Pesquisa(true, true, true);
    EXPECT_TRUE(lista->TitulosMarcados().isEmpty());
    EXPECT_FALSE(lista->vSelecao);
}

TEST_F(Boletos, RunAsksInTheRightNumberAndRefusesWithoutTicks) {
    Titulo(43, "B-43", "10.00", 10);
    Titulo(44, "B-44", "10.00", 10);
    Pesquisa(true, true, true);
    dlg->ClearMessages();
    lista->b_Boleto->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Nenhum título foi selecionado."));
    EXPECT_EQ(dlg->Last().type, mtWarning);
    struct Caso {
        QList<qint64> chaves;
        const char *pergunta;
    };
    for (const Caso &c : {Caso{{43}, "Confirma a geração do boleto do Título selecionado?"},
                          Caso{{43, 44}, "Confirma a geração dos boletos dos Títulos selecionados?"}}) {
        // The search drops the ticks of the turn before. Without it, Marca would untick 43 on the
        // second turn.
        Pesquisa(true, true, true);
        for (qint64 k : c.chaves)
            Marca(k);
        dlg->ClearMessages();
        dlg->Answer(mrNo);
        lista->b_Boleto->Click();
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.pergunta));
    }
    // Covers the run without ticks and both answers of no: none of them may reach the service.
    EXPECT_TRUE(servico.chamadas.isEmpty());
    // no slip service: said, nothing done
    receber::RegistraServicoBoletos(nullptr);
    dlg->Answer(mrYes);
    lista->b_Boleto->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("A emissão de boletos não está disponível neste módulo."));
    receber::RegistraServicoBoletos(&servico);
}

TEST_F(Boletos, TitlesWithSlipsArePrintedAgainOrGetTheirInconsistency) {
    Titulo(50, "B-50", "10.00", 10, "id_especie_cobranca = 1");   // no slip yet
    Titulo(51, "B-51", "10.00", 11, "id_especie_cobranca = 1");   // slip: the dialog
    Titulo(52, "B-52", "10.00", 12, "id_especie_cobranca = 1");   // slip: printed again
    Titulo(53, "B-53", "10.00", 13);                              // portfolio kind
    Titulo(54, "B-54", "10.00", 14, "id_especie_cobranca = 1, data_baixa = current_date, valor_recebido = 10");
    Titulo(55, "B-55", "10.00", 15, "id_especie_cobranca = 1");   // its dialog fails
    // Gives a slip to each title but 50, which stays the new one.
    for (qint64 k : {51, 52, 53, 54, 55})
        Boleto(k);
    // An inconsistency from before, on a title that will now succeed, to see that the run clears
    // it.
    lista->InsereInconsistencia("antiga", 52);
    // This makes the print call ask for viewing, seen as the last 1 in "imprime 1 52 1".
    lista->ImprimeVisualiza = "V";
    servico.falha = {55};
    // the failing title first: the next one still gets the dialog
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_vencimento = current_date + 1 WHERE "
                 "sequencial_titulo_receber = 55");
    PorVencimento();
    for (qint64 k : {50, 51, 52, 53, 54, 55})
        Marca(k);
    dlg->Answer(mrYes);
    lista->b_Boleto->Click();
    // All six go to the first call in list order. Then 55 fails and leaves no entry, 51 gets the
    // dialog, 52 is printed directly for company 1, and 53 and 54 are turned down without a call.
    EXPECT_EQ(servico.chamadas, (QStringList{"novos 55,50,51,52,53,54", "dialogo 51 1", "imprime 1 52 1"}));
    EXPECT_TRUE(servico.loteMarcado);
    EXPECT_FALSE(lista->F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);
    EXPECT_EQ(lista->BoletosNovos, 1);
    EXPECT_TRUE(Inconsistencias(52).isEmpty());   // the old one went
    EXPECT_EQ(Inconsistencias(53), QStringList{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do "
                                               "Tipo Cobrança!"});
    EXPECT_EQ(Inconsistencias(54), QStringList{"Não é permitido gerar boleto de títulos liquidados!"});
    EXPECT_EQ(Inconsistencias(55), QStringList{"Conta sem homologação"});
    // the list is read anew: the title with a problem shows it
    auto &q = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(q.Locate("CHAVE", 53));
    // The title has a slip, but with an inconsistency on it the column reads "Não".
    EXPECT_EQ(q.FieldByName("GERADO").AsString(), QStringLiteral("Não"));
    EXPECT_EQ(q.FieldByName("QTDE_INCONSISTENCIAS").AsInteger(), 1);
    EXPECT_TRUE(lista->grd_TituloReceber->Enabled());
    // and its button opens the inconsistencies
    QStringList vistas;
    QString titulo;
    bool soSair = false;
    // Collects what the dialog shows and closes it; the checks follow after the click, when the
    // dialog has ended.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Titulo_Receber_Inconsistencias *>(f);
        ASSERT_NE(d, nullptr);
        titulo = d->Caption();
        soSair = d->B_Sair->Visible() && !d->B_Novo->Visible() && !d->B_Grava->Visible();
        data::TDataSet *q = d->view_Inconsistencias->DataSource()->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            vistas << q->FieldByName("MENSAGEM").AsString();
        f->Close();
    };
    // The list is still on 53 from the Locate above, so the click opens that title's messages.
    lista->grd_TituloReceberCellClick(Coluna("GERADO"));
    ASSERT_EQ(dlg->ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg->ModalFormNames[0], "F_Titulo_Receber_Inconsistencias");
    EXPECT_EQ(vistas, Inconsistencias(53));
    EXPECT_EQ(titulo, "Detalhes Inconsistência");
    EXPECT_TRUE(soSair);
    // a title without inconsistencies opens nothing
    ASSERT_TRUE(q.Locate("CHAVE", 52));
    lista->grd_TituloReceberCellClick(Coluna("GERADO"));
    // The count stays at the one dialog opened before, so this click opened none.
    EXPECT_EQ(dlg->ModalFormNames.size(), 1u);
}

// "Gerado" reads "Sim" or "Não" as written, and the search by it finds them.
TEST_F(Boletos, SearchBySlipMadeFindsBothAnswers) {
    Titulo(56, "G-56", "10.00", 10);
    Titulo(57, "G-57", "10.00", 10);
    Boleto(57);
    struct Caso {
        const char *texto;
        qint64 chave;
    };
    // The answer is found with or without accent and capital: "nao" and "Não" both give 56.
    for (const Caso &c : {Caso{"nao", 56}, Caso{"Não", 56}, Caso{"sim", 57}}) {
        SCOPED_TRACE(c.texto);
        lista->ComboBox1->SetItemIndex(20);
        lista->ComboBox1Change(lista->ComboBox1);
        lista->ComboBox2->SetItemIndex(lista->ComboBox2->Items()->IndexOf("="));
        lista->Word_Search->SetText(QString::fromUtf8(c.texto));
        Pesquisa(true, true, true);
        EXPECT_EQ(Chaves(), QList<qlonglong>{c.chave});
    }
    auto &q = *lista->Q_Titulo_Receber;
    // The last case searched for "sim", so the list is on 57.
    EXPECT_EQ(q.FieldByName("GERADO").AsString(), QStringLiteral("Sim"));
}

TEST_F(Boletos, PrintedListShowsTheTitlesAndTheirSums) {
    Titulo(60, "PL-60", "100.10", 10);
    Titulo(61, "PL-61", "0.01", 10);
    // Paid, and therefore outside a search for open titles alone. It must be missing from the
    // print and from the sum.
    Titulo(62, "PL-62", "50.00", -5, "data_baixa = current_date, valor_recebido = 50");
    Pesquisa(true, false, false);
    QTemporaryDir dir;
    QString texto;
    // The report is exported and read back as text while the preview is open. The grid must be
    // disabled meanwhile and enabled again once the preview closes.
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_Preview *>(f);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(lista->grd_TituloReceber->Enabled());
        p->Report()->ExportToPdf(dir.filePath("lista.pdf"));
        texto = TextoPdf(dir.filePath("lista.pdf"));
        p->Close();
    };
    ASSERT_TRUE(lista->B_Print->Enabled());
    lista->B_Print->Click();
    // "100,11" is the sum of 100.10 and 0.01, so a lost cent would show. The boxes repeat the
    // search: open ticked, settled and overdue not.
    for (const char *t : {"Listagem de Títulos a Receber", "[X] Abertos", "[ ] Liquidados", "[ ] Vencidos",
                          "Empresa: <Todas>", "PL-60", "PL-61", "Vr. Recebido", "100,11", "VORNA - Sistemas Corporativos",
                          "Usuário: "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("PL-62"));
    EXPECT_TRUE(lista->grd_TituloReceber->Enabled());
}

} // namespace
