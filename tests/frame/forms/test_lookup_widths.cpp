// The oldest lookup dialog sizes its columns to the texts of its first
// screen, within bounds, and shows every row still when scrolled.
#include "frame/FrameFixture.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QFontMetrics>
#include <QTableView>

using namespace ui;

namespace {

using PesquisaLarguras = frametest::DataBaseFixture;

TEST_F(PesquisaLarguras, ColunasPelosTextosDaPrimeiraTelaEntreLimites) {
    const QString medio = QStringLiteral("Frigorífico Central do Vale do Araguaia Ltda");
    struct Caso {
        const char *nome;
        QString texto;   // the name of the third row; every other row is "x"
    } casos[] = {{"curto", QStringLiteral("x")}, {"medio", medio}, {"longo", medio.repeated(6)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs dlg;
        auto *f = CreateForm<TF_PesquisaGlobal>(nullptr);
        f->Query->SQL() << "SELECT g AS c, CASE WHEN g = 3 THEN :TEXTO ELSE 'x' END AS n"
                           " FROM generate_series(1, 500) g ORDER BY g";
        f->Query->ParamByName("TEXTO").SetAsString(c.texto);
        int largura = 0, linhas = 0;
        QString ultima;
        dlg.OnModal = [&](TCustomForm *) {
            QTableView *v = f->DBGrid1->View();
            largura = v->columnWidth(1);
            const int texto = QFontMetrics(v->font()).horizontalAdvance(c.texto);
            if (c.texto == "x") {
                EXPECT_EQ(largura, 60);
            } else if (texto < 400) {
                EXPECT_GE(largura, texto);   // read whole
                EXPECT_LT(largura, 420);
            } else {
                EXPECT_EQ(largura, 420);
            }
            // every row is there past the first screen
            f->Query->Last();
            linhas = f->Query->RecordCount();
            ultima = f->Query->FieldByName("c").AsString();
            f->Cancela1->Click();
        };
        EXPECT_FALSE(f->Open().isValid());
        EXPECT_GT(largura, 0);
        EXPECT_EQ(linhas, 500);
        EXPECT_EQ(ultima, "500");
        f->Free();
    }
}

} // namespace
