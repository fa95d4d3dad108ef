// The library as the host sees it: the built .so loaded with dlopen, the
// hand-over of a connection with session rows, LibExit; and the clock check
// of the screen exports.
#include "frame/K40213_QV52704.h"
#include "frame/U_Datamodule_Library.h"
#include "FrameFixture.h"
#include "platform/lang/Lang.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gmock/gmock.h>

#include <dlfcn.h>

using frametest::DataBaseFixture;
using frametest::Sql;
using frametest::Valor;

namespace {

// The library's own instance (the test binary has its own copy of the frame
// linked in; the .so keeps its globals apart).
class Biblioteca : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        handle = dlopen(ERP_BINARY_DIR "/libK40213_QV52704.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        dbsync = reinterpret_cast<TDBSync>(dlsym(handle, "DBSync"));
        libexit = reinterpret_cast<TLibExit>(dlsym(handle, "LibExit"));
        modulo = reinterpret_cast<TDataModule_Library **>(dlsym(handle, "DataModule_Library"));
        // the library's own dialogs service (ui::SetDialogs of its copy)
        setDialogs = reinterpret_cast<ui::IDialogs *(*)(ui::IDialogs *)>(
            dlsym(handle, "_ZN2ui10SetDialogsEPNS_8IDialogsE"));
    }
    void SetUp() override {
        ASSERT_TRUE(handle) << dlerror();
        ASSERT_TRUE(dbsync && libexit && modulo && setDialogs);
        // the library's messages come to this test, never to a real dialog
        anterior = setDialogs(&dlg);
        host = testdb::Connect("operador");
        Sql(host, "DELETE FROM vorna.vorna_session");
    }
    void TearDown() override {
        if (modulo && *modulo) libexit();
        PQfinish(host);
        if (setDialogs) setDialogs(anterior);
    }
    // A module-wide variable of the library's own instance.
    void *Global(const char *nome) const {
        void **v = reinterpret_cast<void **>(dlsym(handle, nome));
        return v ? *v : nullptr;
    }
    void Linha(const QString &nome, int ordem, const QString &valor) {
        Sql(host, QString("INSERT INTO vorna.vorna_session (name, n_value, c_value) VALUES ('%1', %2, '%3')")
                      .arg(nome)
                      .arg(ordem)
                      .arg(valor));
    }
    QString Restantes() {
        return Valor(host, "SELECT string_agg(name, ',' ORDER BY n_value) FROM vorna.vorna_session");
    }
    TDataModule_Library *Modulo() const { return *modulo; }
    int Idioma() const { return Modulo()->siLangDispatcher_Main->ActiveLanguage(); }

    static inline void *handle = nullptr;
    static inline TDBSync dbsync = nullptr;
    static inline TLibExit libexit = nullptr;
    static inline TDataModule_Library **modulo = nullptr;
    static inline ui::IDialogs *(*setDialogs)(ui::IDialogs *) = nullptr;
    ui::ScriptedDialogs dlg;
    ui::IDialogs *anterior = nullptr;
    PGconn *host = nullptr;
};

} // namespace

TEST_F(Biblioteca, HandOverInstallsTheSessionLinesAndTheLanguage) {
    Sql(host, "SELECT pkg_vorna.set_empresa(4)");
    Linha("*BDE*LANGUAGE", 2, "2");
    Linha("*BDE*DEFAULT COMPANY", 1, "7");
    Linha("HOST*BDE*", 3, "fica"); // not meant for the library
    Linha("*BDE*SERVER NAME*BDE*", 4, "dbname=erp");
    dbsync(host);
    ASSERT_TRUE(Modulo());
    EXPECT_EQ(Modulo()->Database1->Params,
              (QStringList{"DEFAULT COMPANY=7", "LANGUAGE=2", "SERVER NAME=dbname=erp"}));
    EXPECT_EQ(Idioma(), lang::Spanish);
    EXPECT_EQ(Modulo()->Database1->Handle(), host);
    EXPECT_TRUE(Modulo()->Database1->HandleIsShared());
    EXPECT_EQ(Restantes(), "HOST*BDE*");
    // the host's session as the host set it: no role, no company of its own
    EXPECT_EQ(Valor(host, "SELECT current_user"), "operador");
    EXPECT_EQ(Valor(host, "SELECT pkg_vorna.get_empresa()"), "4");
}

TEST_F(Biblioteca, LanguageThatIsNoNumberGivesPortuguese) {
    Linha("*BDE*LANGUAGE", 1, "2");
    dbsync(host);
    ASSERT_EQ(Idioma(), lang::Spanish);
    Linha("*BDE*LANGUAGE", 1, "espanhol");
    dbsync(host); // a second hand-over repeats it all
    EXPECT_EQ(Idioma(), lang::Portuguese);
    EXPECT_EQ(Modulo()->Database1->Params, QStringList{"LANGUAGE=espanhol"});
}

TEST_F(Biblioteca, NoSessionRowsLeaveAnEmptyListAndDeleteNothing) {
    Linha("OUTRO", 1, "x");
    dbsync(host);
    ASSERT_TRUE(Modulo());
    EXPECT_TRUE(Modulo()->Database1->Params.isEmpty());
    EXPECT_EQ(Idioma(), lang::Portuguese);
    EXPECT_EQ(Restantes(), "OUTRO");
}

TEST_F(Biblioteca, LibExitLeavesTheHostsConnectionOpen) {
    Linha("*BDE*LANGUAGE", 1, "1");
    dbsync(host);
    ASSERT_TRUE(Modulo());
    libexit();
    EXPECT_EQ(*modulo, nullptr);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(PQtransactionStatus(host), PQTRANS_IDLE);
    EXPECT_EQ(Valor(host, "SELECT razao_social IS NULL FROM vorna_fis.empresa LIMIT 0"), "");
    EXPECT_EQ(Valor(host, "SELECT 41 + 1"), "42");
    // loaded again, the library starts afresh on the next hand-over
    Linha("*BDE*LANGUAGE", 1, "3");
    dbsync(host);
    ASSERT_TRUE(Modulo());
    EXPECT_EQ(Idioma(), lang::English);
}

TEST_F(Biblioteca, FailingHandOverStaysInsideTheLibrary) {
    PGconn *semTabela = testdb::Connect("consulta"); // may not read the session table
    Linha("*BDE*LANGUAGE", 1, "2");
    dbsync(host);
    ASSERT_TRUE(Modulo());
    const QStringList antes = Modulo()->Database1->Params;
    dbsync(semTabela); // the error is shown, it does not reach the caller
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_THAT(dlg.Last().text.toStdString(), ::testing::HasSubstr("permission denied"));
    // the handle stays attached with the old parameter list
    EXPECT_EQ(Modulo()->Database1->Handle(), semTabela);
    EXPECT_EQ(Modulo()->Database1->Params, antes);
    dbsync(host);
    PQfinish(semTabela);
}

TEST_F(Biblioteca, ModuleWideObjectsLiveFromStartUpUntilLibExit) {
    dbsync(host);
    ASSERT_TRUE(Modulo());
    const char *const liberados[] = {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro",
                                     "DataModule_Library"};
    for (const char *nome : liberados)
        EXPECT_NE(Global(nome), nullptr) << nome;
    void *relatorio = Global("F_PesquisaGlobal5Report");
    EXPECT_NE(relatorio, nullptr);
    libexit();
    for (const char *nome : liberados)
        EXPECT_EQ(Global(nome), nullptr) << nome;
    // goes with the application object, not with LibExit
    EXPECT_EQ(Global("F_PesquisaGlobal5Report"), relatorio);
}

TEST_F(Biblioteca, HandOverWithoutAConnectionIsRefused) {
    Linha("*BDE*LANGUAGE", 1, "3");
    dbsync(host);
    ASSERT_TRUE(Modulo());
    Linha("*BDE*LANGUAGE", 1, "2");
    dbsync(nullptr);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, "DBSync: a conexão do host não foi informada.");
    // the library stays on the host's connection, nothing of it was read
    EXPECT_EQ(Modulo()->Database1->Handle(), host);
    EXPECT_EQ(Modulo()->Database1->Params, QStringList{"LANGUAGE=3"});
    EXPECT_EQ(Idioma(), lang::English);
    EXPECT_EQ(Restantes(), "*BDE*LANGUAGE");
}

// The captions of every text table on the module's dispatcher follow the
// host's language.
TEST(TrocaDeIdioma, HandOverSwitchesEveryTranslatedCaption) {
    frame::IniciaBiblioteca();
    ASSERT_TRUE(DataModule_Library);
    PGconn *host = testdb::Connect("operador");
    QHash<QString, QString> legendas;
    lang::TsiLang titulos, baixas;
    for (lang::TsiLang *t : {&titulos, &baixas}) {
        t->Apply = [&legendas](const QString &c, const QString &, const QString &texto) { legendas[c] = texto; };
        t->SetDispatcher(DataModule_Library->siLangDispatcher_Main);
    }
    titulos.AddCaption("B_Novo", "Novo", "Nuevo", "New");
    baixas.AddCaption("B_Baixa", "Baixar", "Dar de baja", "Write off");
    const struct {
        const char *valor;
        const char *novo, *baixa;
    } casos[] = {{"2", "Nuevo", "Dar de baja"}, {"3", "New", "Write off"}, {"dois", "Novo", "Baixar"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        Sql(host, QString("INSERT INTO vorna.vorna_session (name, n_value, c_value) VALUES "
                          "('*BDE*LANGUAGE', 1, '%1')")
                      .arg(c.valor));
        DBSync(host);
        EXPECT_EQ(legendas.value("B_Novo"), c.novo);
        EXPECT_EQ(legendas.value("B_Baixa"), c.baixa);
    }
    titulos.SetDispatcher(nullptr);
    baixas.SetDispatcher(nullptr);
    LibExit();
    PQfinish(host);
}

// ---------------------------------------------------------------- clock check

namespace {

class Relogio : public DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        Sql(host, QString("SET TimeZone = '%1'").arg(QString::fromUtf8(QTimeZone::systemTimeZoneId())));
        dlg.OnModal = [this](ui::TCustomForm *f) {
            ++mostradas;
            f->SetModalResult(ui::mrOk);
        };
    }
    // Shows a new screen with the server's clock shifted by `desvio`.
    ui::TCustomForm *Mostra(const QString &desvio, bool modal) {
        Sql(host, QString("SET vorna.desvio_relogio = '%1'").arg(desvio));
        ui::TCustomForm *tela = new ui::TForm(nullptr);
        frame::MostraFormulario(tela, modal);
        return tela;
    }
    ui::ScriptedDialogs dlg;
    int mostradas = 0;
};

const char *const kMensagemRelogio = "Data/hora do servidor é muito diferente do computador local.";

} // namespace

TEST_F(Relogio, ModalScreenOpensWithinThreeHoursAndIsFreedAfterwards) {
    for (const char *desvio : {"02:59:00", "-02:59:00", "00:00:00"}) {
        SCOPED_TRACE(desvio);
        mostradas = 0;
        EXPECT_EQ(Mostra(desvio, true), nullptr); // freed, variable cleared
        EXPECT_EQ(mostradas, 1);
    }
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(Relogio, ModalScreenIsRefusedBeyondThreeHours) {
    for (const char *desvio : {"03:01:00", "-03:01:00", "2 days"}) {
        SCOPED_TRACE(desvio);
        dlg.ClearMessages();
        mostradas = 0;
        EXPECT_EQ(Mostra(desvio, true), nullptr);
        EXPECT_EQ(mostradas, 0);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, kMensagemRelogio);
        EXPECT_EQ(dlg.Last().type, ui::mtWarning);
        EXPECT_EQ(dlg.Last().buttons, std::vector<ui::TMsgDlgBtn>{ui::mbOK});
    }
}

TEST_F(Relogio, NonModalScreenSkipsTheCheckAndStays) {
    ui::TCustomForm *tela = Mostra("03:01:00", false);
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->Visible());
    EXPECT_TRUE(dlg.Messages().empty());
    tela->Free();
}

TEST(RegraDoRelogio, ExactlyThreeHoursStillPasses) {
    const QDateTime servidor(QDate(2025, 6, 1), QTime(12, 0, 0));
    constexpr qint64 tresHoras = 3 * 3600 * 1000;
    const struct {
        qint64 localMenosServidorMs;
        bool passa;
    } casos[] = {
        {0, true},
        {tresHoras, true},
        {-tresHoras, true},
        {tresHoras - 1, true},
        {tresHoras + 1, false}, // a millisecond past 0.125 day
        {-tresHoras - 1, false},
        {tresHoras + 500, false},
        {-tresHoras - 500, false},
        {tresHoras + 1000, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.localMenosServidorMs);
        EXPECT_EQ(frame::RelogiosCompativeis(servidor, servidor.addMSecs(c.localMenosServidorMs)), c.passa);
    }
}

// ---------------------------------------------------------------- grid translation file

TEST(TraducaoGrid, LoadsTheSecondLanguageOrTheLast) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("traducaodevexpress.ini");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF[1033]\r\nsdxGridNoDataInfo=\"<No data to display>\"\r\n"
            "[1046]\r\nsdxGridNoDataInfo=\"<Sem dados para exibir>\"\r\ncxSGridGroupByBox=Arraste aqui\r\n");
    f.close();
    TcxLocalizer l;
    l.LoadFromFile(arquivo);
    EXPECT_EQ(l.Languages(), (QStringList{"1033", "1046"}));
    EXPECT_EQ(l.Translate("sdxGridNoDataInfo", "x"), "x"); // inactive
    l.SetLanguageIndex(1);
    l.Active = true;
    EXPECT_EQ(l.Translate("SDXGRIDNODATAINFO", "x"), "<Sem dados para exibir>");
    EXPECT_EQ(l.Translate("cxSGridGroupByBox", "x"), "Arraste aqui");
    EXPECT_EQ(l.Translate("cxSOutro", "embutido"), "embutido");

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[1046]\nsdxGridNoDataInfo=Sem dados\xE7\n"); // Windows code page
    f.close();
    TcxLocalizer so;
    so.LoadFromFile(arquivo);
    so.SetLanguageIndex(1);
    so.Active = true;
    EXPECT_EQ(so.Translate("sdxGridNoDataInfo", "x"), QString("Sem dados") + QChar(0xE7));

    TcxLocalizer ruim;
    EXPECT_THROW(ruim.LoadFromFile(dir.filePath("nao-existe.ini")), data::Exception);
}

TEST(TraducaoGrid, UnreadableFileIsReportedAndTheModuleKeepsTheBuiltInTexts) {
    QTemporaryDir dir;
    const QString semIdioma = dir.filePath("sem-idioma.ini");
    QFile f(semIdioma);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sdxGridNoDataInfo=Sem dados\n");
    f.close();
    const QString pasta = dir.filePath("traducaodevexpress.ini"); // exists, cannot be read as a file
    ASSERT_TRUE(QDir().mkdir(pasta));
    for (const QString &arquivo : {pasta, semIdioma}) {
        SCOPED_TRACE(arquivo.toStdString());
        ui::ScriptedDialogs dlg;
        TDataModule_Library *dm = ui::CreateForm<TDataModule_Library>(nullptr);
        ASSERT_TRUE(dm);
        dm->CarregaTraducaoGrid(arquivo);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_THAT(dlg.Last().text.toStdString(), ::testing::HasSubstr(arquivo.toStdString()));
        EXPECT_FALSE(dm->cxLocalizer.Active);
        EXPECT_EQ(dm->cxLocalizer.Translate("sdxGridNoDataInfo", "<No data>"), "<No data>");
        dm->Free();
    }
    // a missing file is no error
    ui::ScriptedDialogs dlg;
    TDataModule_Library *dm = ui::CreateForm<TDataModule_Library>(nullptr);
    dm->CarregaTraducaoGrid(dir.filePath("nao-existe.ini"));
    EXPECT_TRUE(dlg.Messages().empty());
    EXPECT_FALSE(dm->cxLocalizer.Active);
    dm->Free();
}

TEST(TraducaoGrid, NoFileLeavesTheBuiltInTexts) {
    ASSERT_FALSE(QFileInfo::exists(TDataModule_Library::ArquivoTraducaoGrid()));
    TDataModule_Library *dm = ui::CreateForm<TDataModule_Library>(nullptr);
    EXPECT_FALSE(dm->cxLocalizer.Active);
    EXPECT_EQ(dm->cxLocalizer.Translate("sdxGridNoDataInfo", "<No data to display>"), "<No data to display>");
    dm->Free();
}

TEST(FormatoDeData, ShortDateFormatOfTheLibrary) {
    EXPECT_EQ(DateToStr(QDate(2025, 3, 7)), "07/03/2025");
    EXPECT_EQ(DateToStr(QDate()), "");
    const struct {
        const char *texto;
        QDate data;
    } casos[] = {{"07/03/2025", QDate(2025, 3, 7)}, {" 7/3/25 ", QDate(2025, 3, 7)},
                 {"01/01/99", QDate(1999, 1, 1)},   {"31/02/2024", QDate()},
                 {"2025-03-07", QDate()},           {"", QDate()}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StrToDate(c.texto), c.data);
    }
}

// A second hand-over closes the queries left open on the first session, so
// none goes on showing rows of a session the library no longer works in.
TEST(SegundaPassagem, HandOverClosesTheQueriesOfTheSessionLeft) {
    frame::IniciaBiblioteca();
    PGconn *primeira = testdb::Connect("operador");
    PGconn *segunda = testdb::Connect("operador");
    DBSync(primeira);
    data::TQuery q;
    q.SQL() << "SELECT pg_backend_pid() AS pid";
    q.Open();
    const int pidPrimeira = q.FieldByName("pid").AsInteger();
    EXPECT_EQ(pidPrimeira, PQbackendPID(primeira));
    DBSync(segunda);
    EXPECT_FALSE(q.Active());
    q.Open();
    EXPECT_EQ(q.FieldByName("pid").AsInteger(), PQbackendPID(segunda));
    q.Close();
    LibExit();
    PQfinish(primeira);
    PQfinish(segunda);
}
