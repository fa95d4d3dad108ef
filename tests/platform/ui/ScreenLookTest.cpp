// What every screen inherits about how it looks: the screen font, captions
// that fit their controls, readable grid headers and amounts, read-only
// fields that look it, Esc on a list, and the caption of the module's boxes.
#include "UiFixture.h"

#include "platform/data/Data.h"
#include "platform/ui/UiPrivate.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

using namespace ui;

namespace {

int textWidth(const TControl *c, const QString &t) { return c->Widget()->fontMetrics().horizontalAdvance(t); }

} // namespace

TEST_F(UiTest, FormsDrawInAFaceWithTheDesignFontsWidths) {
    if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) GTEST_SKIP() << "fonts-wine is not installed";
    auto *l = Add<TLabel>("Label1");
    auto *b = Add<TLabel>("Label2");
    b->Font()->SetStyle(fsBold);
    for (TLabel *x : {l, b}) {
        const QFontInfo fi(x->Widget()->font());
        EXPECT_EQ(fi.family(), "Tahoma");
        EXPECT_EQ(fi.pixelSize(), 11);   // 8 points at 96 pixels an inch
    }
    EXPECT_TRUE(QFontInfo(b->Widget()->font()).bold());
    // The designs' other faces by metric-compatible ones.
    QFont arial("Arial");
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
}

TEST_F(UiTest, AnAutoSizeLabelIsAsWideAsItsTextAndARightJustifiedOneKeepsItsRightEdge) {
    const QString texto = QString::fromUtf8("Observação Pagamento");
    auto *l = Add<TLabel>("Label1");
    l->SetBounds(10, 10, 40, 13);   // the design's width, measured in its own font
    l->SetCaption(texto);
    EXPECT_EQ(l->Left(), 10);
    EXPECT_GE(l->Width(), textWidth(l, texto));
    EXPECT_LE(l->Width(), textWidth(l, texto) + 4);

    auto *r = Add<TLabel>("Label2");
    r->SetAlignment(taRightJustify);
    r->SetCaption("Valor");
    r->SetBounds(100, 40, 80, 13);   // right edge at 180
    r->SetCaption(texto);
    EXPECT_EQ(r->Left() + r->Width(), 180);

    auto *fixo = Add<TLabel>("Label3");
    fixo->AutoSize = false;
    fixo->SetBounds(10, 70, 40, 13);
    fixo->SetCaption(texto);
    EXPECT_EQ(fixo->Width(), 40);
}

TEST_F(UiTest, ShowingAFormWidensCutCaptionsIntoTheFreeRoomBesideThem) {
    form->SetBounds(0, 0, 400, 200);
    const QString longo = QString::fromUtf8("Densidade Gravação Remessa");
    struct Caso {
        const char *nome;
        int vizinho;     // left of an edit on the same line, 0 for none
        bool inteiro;    // the whole caption fits
    };
    const Caso casos[] = {{"Livre", 0, true}, {"Vizinho", 90, false}, {"Folga", 300, true}};
    std::vector<TCheckBox *> caixas;
    int y = 10;
    for (const Caso &c : casos) {
        auto *cb = Add<TCheckBox>(QString("ck") + c.nome);
        cb->SetBounds(8, y, 60, 17);
        cb->SetCaption(longo);
        if (c.vizinho) Add<TEdit>(QString("ed") + c.nome)->SetBounds(c.vizinho, y, 80, 21);
        caixas.push_back(cb);
        y += 30;
    }
    auto *b = Add<TButton>("btEnviar");
    b->SetBounds(8, y, 40, 25);
    b->SetCaption("Enviar Transferência");
    form->Show();
    for (size_t i = 0; i < caixas.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        if (casos[i].inteiro)
            EXPECT_EQ(caixas[i]->Width(), CaptionWidth(caixas[i]));
        else
            EXPECT_EQ(caixas[i]->Left() + caixas[i]->Width(), casos[i].vizinho);   // up to the edit, never over it
    }
    EXPECT_GE(b->Width(), CaptionWidth(b));
}

TEST_F(UiTest, RadioGroupButtonsShareTheGroupsSizeWhateverTheOrderOfItemsAndBounds) {
    auto *rg = Add<TRadioGroup>("rgSituacao");
    rg->Items()->Add("Pendentes");
    rg->Items()->Add("Vistados");
    rg->Items()->Add(QString::fromUtf8("Não Aprovados"));
    rg->SetColumns(3);
    rg->SetBounds(8, 8, 400, 40);   // after the items, as the designs' order gives
    const auto botoes = rg->Widget()->findChildren<QRadioButton *>();
    ASSERT_EQ(botoes.size(), 3);
    for (QRadioButton *b : botoes) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(b->width(), (400 - 10) / 3);
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_LE(b->geometry().bottom(), 40);
    }
}

TEST_F(UiTest, EscClosesAsTheFormsEscapeButtonUnlessSomethingTookIt) {
    auto *sair = Add<TSpeedButton>("B_Sair");
    auto *edit = Add<TEdit>("Edit1");
    int saidas = 0;
    sair->OnClick = [&](TObject *) { ++saidas; };
    form->Show();
    edit->SetFocus();
    user::Key(edit, Qt::Key_Escape);
    EXPECT_EQ(saidas, 0);   // nothing named for Esc
    form->EscapeButton = sair;
    user::Key(edit, Qt::Key_Escape);
    EXPECT_EQ(saidas, 1);
    edit->OnKeyPress = [](TObject *, char &k) {
        if (k == 27) k = 0;   // the screen's own meaning of Esc
    };
    user::Key(edit, Qt::Key_Escape);
    EXPECT_EQ(saidas, 1);
    edit->OnKeyPress = nullptr;
    sair->SetEnabled(false);
    user::Key(edit, Qt::Key_Escape);
    EXPECT_EQ(saidas, 1);

    // Without an escape button, a Cancel button answers it.
    form->EscapeButton = nullptr;
    auto *cancela = Add<TButton>("B_Cancela");
    cancela->Cancel = true;
    int cancelas = 0;
    cancela->OnClick = [&](TObject *) { ++cancelas; };
    user::Key(edit, Qt::Key_Escape);
    EXPECT_EQ(cancelas, 1);
}

TEST_F(UiTest, AReadOnlyFieldShowsTheButtonFaceAndKeepsItsColour) {
    auto *e = Add<TEdit>("Edit1");
    auto *amarelo = Add<TEdit>("Edit2");
    amarelo->SetColor(clYellow);
    const auto fundo = [](TControl *c) { return c->Widget()->palette().color(QPalette::Base); };
    EXPECT_EQ(fundo(e), ColorToQColor(clWindow));
    e->SetReadOnly(true);
    amarelo->SetReadOnly(true);
    EXPECT_EQ(fundo(e), ColorToQColor(clBtnFace));
    EXPECT_EQ(e->Color(), clWindow);
    EXPECT_EQ(fundo(amarelo), ColorToQColor(clYellow));   // a colour of the design's own stays
    e->SetReadOnly(false);
    EXPECT_EQ(fundo(e), ColorToQColor(clWindow));

    // A field switched off, or on a panel switched off, shows the button face and grey text.
    auto *painel = Add<TPanel>("Panel1");
    auto *dentro = Add<TEdit>("Edit3", painel);
    for (TControl *desligado : {static_cast<TControl *>(e), static_cast<TControl *>(painel)}) {
        desligado->SetEnabled(false);
        QWidget *w = desligado == e ? e->Widget() : dentro->Widget();
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Base), ColorToQColor(clBtnFace));
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Text), ColorToQColor(clGrayText));
        desligado->SetEnabled(true);
    }
}

TEST_F(UiTest, TheModulesMessagesCarryTheModulesNameAndOpenOverTheModalForm) {
    ShowMessage("Registro gravado.");
    ASSERT_EQ(dlg.Messages().size(), 1u);
    // In this test the layer is linked into the program itself.
    EXPECT_EQ(dlg.Messages()[0].caption, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());

    QWidget *acima = nullptr;
    auto *dialogo = new TForm(nullptr);
    dlg.OnModal = [&](TCustomForm *f) {
        acima = detail::DialogParent();
        f->SetModalResult(mrOk);
    };
    form->Show();
    dialogo->ShowModal();
    // Over the modal form, not the form under it nor the host's window.
    EXPECT_EQ(acima, dialogo->Widget());
    dialogo->Free();
}

// Grid headers and amounts a person reads.
namespace {

class ReadableGridTest : public QueryUiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Columns as a table's: amounts numeric(15,2), a rate of four decimals.
        Abre("SELECT s::bigint AS sequencial_titulo_pagar, v::numeric(15,2) AS valor_titulo,"
             " a::numeric(15,2) AS acrescimo2, x::numeric(15,4) AS taxa, n AS \"Razão Social\""
             " FROM (VALUES (7101, 3380.4, 600, 1.2345, 'Itaú'), (7102, 600, 1000000, 2, 'Real')) AS t(s, v, a, x, n)");
    }
};

} // namespace

TEST_F(ReadableGridTest, HeadersWithoutACaptionShowTheLabelOrTheErpsNameAndAmountsTheirFormat) {
    q.FieldByName("ACRESCIMO2").DisplayLabel = QString::fromUtf8("Acréscimo");
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    QAbstractItemModel *m = g->View()->model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal).toString();
    // a column's name reads as a caption; a label or a name written as one stays
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Sequencial Título Pagar"), QString::fromUtf8("Valor Título"),
                                    QString::fromUtf8("Acréscimo"), "TAXA", QString::fromUtf8("Razão Social")}));
    EXPECT_EQ(g->Columns()->Items(0)->Title()->Caption(), QString::fromUtf8("Sequencial Título Pagar"));

    struct Celula {
        int linha, coluna;
        const char *texto;
    };
    for (const Celula &c : {Celula{0, 1, "3.380,40"}, Celula{0, 2, "600,00"}, Celula{1, 2, "1.000.000,00"},
                            Celula{0, 3, "1,2345"}, Celula{0, 0, "7101"}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(m->data(m->index(c.linha, c.coluna)).toString(), c.texto);
    }
    // Edits and labels alike; the screen's own format still wins.
    auto *e = Add<TDBEdit>("DBEdit1");
    auto *t = Add<TDBText>("DBText1");
    e->SetDataSource(&ds);
    e->SetDataField("VALOR_TITULO");
    t->SetDataSource(&ds);
    t->SetDataField("VALOR_TITULO");
    EXPECT_EQ(e->Text(), "3.380,40");
    EXPECT_EQ(t->Caption(), "3.380,40");
    q.FieldByName("VALOR_TITULO").DisplayFormat = "0.0";
    EXPECT_EQ(q.FieldByName("VALOR_TITULO").DisplayText(), "3380,4");
}

TEST_F(ReadableGridTest, FootersWithoutAFormatShowTheAmountsAsTheirColumn) {
    auto *grid = Add<TcxGrid>("cxGrid1");
    auto *view = Make<TcxGridDBTableView>(form, "cxGridDBTableView1");
    auto *valor = view->CreateColumn();
    auto *acrescimo = view->CreateColumn();
    valor->DataBinding()->SetFieldName("VALOR_TITULO");
    acrescimo->DataBinding()->SetFieldName("ACRESCIMO2");
    valor->FooterKind = acrescimo->FooterKind = skSum;
    acrescimo->FooterFormat = "0.00";
    view->SetDataSource(&ds);
    grid->SetActiveView(view);
    EXPECT_EQ(valor->FooterText(), "3.980,40");
    EXPECT_EQ(acrescimo->FooterText(), "1000600,00");
}

// Numbers of a table read by their scale: decimals grouped and with at least
// two places (quantities, rates, amounts), codes of no decimals as their
// digits; in an edit and a label as in the grid.
TEST_F(QueryUiTest, NumbersReadByTheirScaleCodesAsTheirDigits) {
    Abre("SELECT 27000::numeric(15,3) AS capacidade, 2.1::numeric(5,2) AS percentual, 1101::numeric(4) AS cfop,"
         " 1436.4::numeric(15,4) AS quantidade, 0.125::numeric(9,3) AS taxa, 35::numeric(6,1) AS graus,"
         " 1000 AS soma");
    struct Caso {
        const char *campo, *texto;
    };
    auto *e = Add<TDBEdit>("DBEdit1");
    auto *t = Add<TDBText>("DBText1");
    e->SetDataSource(&ds);
    t->SetDataSource(&ds);
    for (const Caso &c : {Caso{"CAPACIDADE", "27.000,00"}, Caso{"PERCENTUAL", "2,10"}, Caso{"CFOP", "1101"},
                          Caso{"QUANTIDADE", "1.436,40"}, Caso{"TAXA", "0,125"}, Caso{"GRAUS", "35,0"},
                          Caso{"SOMA", "1000"}}) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(q.FieldByName(c.campo).DisplayText(), c.texto);
        e->SetDataField(c.campo);
        t->SetDataField(c.campo);
        EXPECT_EQ(e->Text(), c.texto);
        EXPECT_EQ(t->Caption(), c.texto);
    }
}
