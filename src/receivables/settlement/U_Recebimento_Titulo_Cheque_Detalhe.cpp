/*
 * Edits one cheque of the settlement as a data-bound dialog, on the settlement screen's cheque
 * query. The controls write into the current row, and the exit handlers fill in what follows from
 * it, such as the bank's name or the second due date. A CMC-7 line, whether it comes from the port
 * or from the bar code field, goes to ComDataPacket1Packet, which splits it over the row's columns
 * while lendo_ blocks a second pass. FormShow decides at each opening whether the bank data is
 * typed or read, and Grava hands the row over to the settlement's transaction.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "platform/serial/LeitorCMC7.h"
#include "payments/RotinasPagamento.h"
#include "platform/serial/ComPort.h"
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include <QScopeGuard>

using namespace ui;
using pagamentos::Para;

TF_Recebimento_Titulo_Cheque_Detalhe *F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace recebimento {
// Cuts by fixed position, so the line must already be free of separators. Example: 001 1234 5018
// 000321 700000 045678 9, written without the spaces, gives bank 001, agency 1234, cheque 000321
// and account 045678; the other characters are not used. QString::mid past the end returns an
// empty string and raises nothing, so a line of 10 characters yields a bank and an agency but no
// cheque number and no account.
PartesCheque PartesCMC7Limpo(const QString &limpo) {
    return {limpo.mid(0, 3), limpo.mid(3, 4), limpo.mid(11, 6), limpo.mid(23, 6)};
}
} // namespace recebimento

namespace {
const QString kFalhaLeitor = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro de parâmetros ou "
    "no botão \"Leitor\" desta Tela!");
}

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    SetCaption(QStringLiteral("Detalhe Recebimento Cheque"));
    SetWidth(620);
    SetHeight(400);
    F_Recebimento_Titulo_Cheque_Detalhe = this;
    auto *corpo = Make<TPanel>(this, QStringLiteral("Panel_Cheque"), this);
    corpo->SetAlign(alClient);
    // The data source is taken once, here, so the settlement screen must exist before this dialog
    // is built. Otherwise ds stays null and the controls are created without a row behind them.
    data::TDataSource *ds = F_Recebimento_Titulo ? &F_Recebimento_Titulo->DS_Cheque_Pre : nullptr;
    int n = 0;
    auto rotulo = [&](const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++n), corpo);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    auto campo = [&](const char *nome, const char *coluna, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, QLatin1String(nome), corpo);
        e->SetBounds(x, y, w, 21);
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(coluna));
        return e;
    };
    // Places the button from the edit's right edge, so the edit needs its final bounds first. For
    // DBEdit1 that is 120 + 50 + 2 = 172, and with a width of 24 the button ends at 196, just
    // before the name label at 204.
    auto busca = [&](const char *nome, TWinControl *e) {
        auto *b = Make<TSpeedButton>(this, QLatin1String(nome), corpo);
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(e->Left() + e->Width() + 2, e->Top(), 24, 21);
        return b;
    };
    rotulo(QStringLiteral("Banco"), 8, 12);
    DBEdit1 = campo("DBEdit1", "CODIGO_BANCO", 120, 8, 50);
    b_banco = busca("b_banco", DBEdit1);
    Label_Banco = rotulo(QString(), 204, 12);
    rotulo(QStringLiteral("Agência"), 8, 38);
    DBEdit7 = campo("DBEdit7", "CODIGO_AGENCIA", 120, 34, 60);
    rotulo(QStringLiteral("Conta"), 200, 38);
    DBEdit2 = campo("DBEdit2", "NUMERO_CONTA", 250, 34, 100);
    rotulo(QStringLiteral("Cheque"), 370, 38);
    DBEdit3 = campo("DBEdit3", "NUMERO_CHEQUE", 430, 34, 80);
    rotulo(QStringLiteral("Valor"), 8, 64);
    DBEdit9 = campo("DBEdit9", "VALOR", 120, 60, 100);
    rotulo(QStringLiteral("Portador"), 240, 64);
    DBEdit5 = campo("DBEdit5", "PORTADOR", 300, 60, 200);
    rotulo(QStringLiteral("Espécie"), 8, 90);
    DBEdit12 = campo("DBEdit12", "CODIGO_ESPECIE", 120, 86, 50);
    B_Especie = busca("B_Especie", DBEdit12);
    Label_Especie = rotulo(QString(), 204, 90);
    rotulo(QStringLiteral("Código Barra"), 8, 116);
    DBEdit4 = campo("DBEdit4", "CODIGO_BARRA", 120, 112, 260);
    B_CodigoBarra = busca("B_CodigoBarra", DBEdit4);
    rotulo(QStringLiteral("Vencimento Original"), 8, 142);
    DBDateEdit1 = Make<TDBDateEdit>(this, QStringLiteral("DBDateEdit1"), corpo);
    DBDateEdit1->SetBounds(120, 138, 100, 21);
    DBDateEdit1->SetDataSource(ds);
    DBDateEdit1->SetDataField(QStringLiteral("VENCIMENTO_ORIGINAL"));
    rotulo(QStringLiteral("Vencimento"), 240, 142);
    DBDateEdit2 = Make<TDBDateEdit>(this, QStringLiteral("DBDateEdit2"), corpo);
    DBDateEdit2->SetBounds(320, 138, 100, 21);
    DBDateEdit2->SetDataSource(ds);
    DBDateEdit2->SetDataField(QStringLiteral("VENCIMENTO"));
    rotulo(QStringLiteral("Cliente"), 8, 168);
    Label_Cliente = rotulo(QString(), 120, 168);
    LblEmpenho = rotulo(QStringLiteral("Empenho"), 8, 190);
    Label_Empenho = rotulo(QString(), 120, 190);

    ComPort = new serial::TComPort(this);
    ComDataPacket1 = new serial::TComDataPacket(this);
    ComLed1 = Make<serial::TComLed>(this, QStringLiteral("ComLed1"), corpo);
    ComLed1->SetBounds(416, 114, 16, 16);
    serial::PreparaLeitorCMC7(*ComPort, *ComDataPacket1, *ComLed1);
    ComLed1->SetHint(QStringLiteral("Leitor Desativado"));
    // Passes the text alone, so digitada keeps its default of false and a reading from the port is
    // dropped while this dialog is not the active window.
    ComDataPacket1->OnPacket = [this](TObject *, const QString &s) { ComDataPacket1Packet(s); };
    B_Porta = NewToolButton(this, Panel_ToolBar, QStringLiteral("B_Porta"), QStringLiteral("Configurar"));

    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    DBEdit4->OnExit = [this](TObject *s) { DBEdit4Exit(s); };
    DBDateEdit1->OnExit = [this](TObject *s) { DBDateEdit1Exit(s); };
    DBDateEdit2->OnExit = [this](TObject *s) { DBDateEdit2Exit(s); };
    B_CodigoBarra->OnClick = [this](TObject *s) { B_CodigoBarraClick(s); };
    B_Porta->OnClick = [this](TObject *s) { B_PortaClick(s); };
    // The search form is one shared instance, so each use sets the SQL, the result column and the
    // search mode again. Column 2 is the code. A null result means nothing was chosen and leaves
    // the row as it was. Setting the field from code does not fire the edit's exit event, hence
    // the direct call of DBEdit1Exit for the bank's name.
    b_banco->OnClick = [this](TObject *) {
        if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
        F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
            "SELECT nome AS \"Banco\", codigo_banco AS \"Código\" FROM vorna_fin.banco\n"
            " WHERE UPPER(nome) LIKE '%' || UPPER(:WordSearch) || '%' ORDER BY nome"));
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open();
        if (v.isNull() || !MainTable) return;
        // Fields can be written only in an editing state. A row being inserted or changed is
        // already in one, so only dsBrowse needs the switch.
        if (MainTable->State() == data::TDataSetState::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(v.toString());
        DBEdit1Exit(DBEdit1);
    };
    B_Especie->OnClick = [this](TObject *) {
        if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
        F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
            "SELECT descricao AS \"Descrição\", codigo_especie AS \"Código\" FROM vorna_fin.especie_titulo ORDER BY descricao"));
        F_PesquisaGlobal->ResultField = 2;
        // This SQL has no :WordSearch parameter, unlike the bank search, so the mode must be
        // switched off on the shared form.
        F_PesquisaGlobal->WordSearch = false;
        const QVariant v = F_PesquisaGlobal->Open();
        if (v.isNull() || !MainTable) return;
        if (MainTable->State() == data::TDataSetState::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(v.toString());
        // The description is kept in the row as well, because FormShow fills the label from this
        // column and not by a new lookup.
        MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))
            .SetValue(BuscaCampo(QStringLiteral("vorna_fin.especie_titulo"), QStringLiteral("descricao"),
                                 QStringLiteral("codigo_especie"), QString(), v.toString()));
        Label_Especie->SetCaption(MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).AsString());
    };
    for (TWinControl *e : std::initializer_list<TWinControl *>{DBEdit1, DBEdit12}) {
        TSpeedButton *b = e == DBEdit1 ? b_banco : B_Especie;
        // The button is captured by value, since the handler outlives the loop variable. Testing
        // Enabled keeps F3 from opening the bank search while the reader supplies the bank.
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && b->Enabled()) b->Click();
        };
    }
}

// The port's handlers are removed before it is closed, so that closing cannot call back into a
// dialog that is being destroyed. Errors from Close are swallowed because an exception that leaves
// a destructor ends the program.
TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
    ComPort->AfterOpen = nullptr;
    ComPort->AfterClose = nullptr;
    try {
        if (ComPort->Connected()) ComPort->Close();
    } catch (...) {
    }
    if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TObject *Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable || !F_Recebimento_Titulo) return;
    LblEmpenho->SetCaption(pagamentos::Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) != 0
                               ? QStringLiteral("Conta Contábil")
                               : QStringLiteral("Empenho"));
    TF_Recebimento_Titulo_Cheque *r = F_Recebimento_Titulo_Cheque;
    data::TQuery &c = *MainTable;
    data::TQuery &w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    // Only a new cheque gets a proposed amount; a change keeps the stored one. Titles with net
    // amounts of 100.00 and 250.50 propose 350.50. The sum moves the work set's cursor, so the
    // bookmark puts the settlement screen back on its title.
    if (r && r->NovoCheque && c.State() == data::TDataSetState::dsInsert) {
        if (r->Preenche) {
            data::Currency soma;
            const data::TBookmark b = w.GetBookmark();
            for (w.First(); !w.Eof(); w.Next()) soma += pagamentos::Valor(w, "VALOR_LIQUIDO");
            if (w.BookmarkValid(b)) w.GotoBookmark(b);
            c.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(soma);
        }
    }
    Label_Cliente->SetCaption(BuscaCampo(QStringLiteral("vorna_fin.cliente"), QStringLiteral("razao_social"),
                                         QStringLiteral("codigo_cliente"), QString(),
                                         c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                                  .toString());
    Label_Empenho->SetCaption(BuscaCampo(QStringLiteral("vorna_ger.empenho"), QStringLiteral("descricao"),
                                         QStringLiteral("codigo_empenho"), QString(),
                                         c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value())
                                  .toString());
    Label_Banco->SetCaption(c.FieldByName(QStringLiteral("BANCO")).AsString());
    Label_Especie->SetCaption(c.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).AsString());
    // the reader
    utiliza_leitor_cheque = pagamentos::Inteiro(LeConfiguracao(QStringLiteral("utiliza_leitor_cheque")));
    // Only the value 1 turns the reader on. The bank, agency, account and cheque number are then
    // locked, since a reading fills them; without a reader it is the bar code line that is locked,
    // and the port is not touched.
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->SetVisible(leitor);
    ComLed1->SetVisible(leitor);
    for (TDBEdit *e : {DBEdit1, DBEdit7, DBEdit2, DBEdit3}) {
        e->SetReadOnly(leitor);
        e->SetColor(leitor ? clBtnFace : clWindow);
    }
    b_banco->SetEnabled(!leitor);
    if (!leitor) {
        DBEdit4->SetReadOnly(true);
        DBEdit4->SetColor(clBtnFace);
        B_CodigoBarra->SetEnabled(false);
        return;
    }
    // With kind 'L' the line arrives in the edit itself, so the edit stays open and the button
    // that unlocks it is off. With other kinds the line is locked until that button is clicked. If
    // the setup throws, the line is opened for typing and the button is disabled, which also keeps
    // DBEdit4Exit from locking it again.
    try {
        ConfiguraLeitor();
        const bool digitada = tipo_leitor == QLatin1String("L");
        DBEdit4->SetReadOnly(!digitada);
        DBEdit4->SetColor(digitada ? clWindow : clBtnFace);
        B_CodigoBarra->SetEnabled(!digitada);
    } catch (...) {
        DBEdit4->SetReadOnly(false);
        B_CodigoBarra->SetEnabled(false);
    }
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
    // Read at each opening, so a changed station parameter counts from the next cheque on. Both
    // sides of the station comparison are in upper case. A station without a row gives an empty
    // kind, which FormShow treats like any kind other than 'L'.
    tipo_leitor = pagamentos::Banco()
                      ->ExecuteScalar(QStringLiteral("SELECT tipo_leitor FROM vorna_pcp.parametro_balanca"
                                                     " WHERE codigo_empresa = $1 AND upper(estacao) = $2 LIMIT 1"),
                                      {EmpresaAtual(), NomeEstacao().toUpper()})
                      .toString()
                      .trimmed();
    // only a serial reader ('S') has a port to open; a setting the port
    // refuses is told with its reason, and the cheque can still be typed
    serial::ConfiguraLeitorCMC7(*ComPort, *ComDataPacket1, EmpresaAtual(), NomeEstacao(), true, kFalhaLeitor, true);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString &leitura, bool digitada) {
    if (!digitada && !Active()) return;
    if (!MainTable || lendo_) return;
    // Set before the row is touched, because the SetFocus below leaves the bar code edit and fires
    // DBEdit4Exit, which would process the same line again. The scope guard clears the flag on
    // every way out, exceptions included.
    lendo_ = true;
    auto fim = qScopeGuard([this] { lendo_ = false; });
    try {
        const QString limpo = LimpaCMC7(leitura);
        const recebimento::PartesCheque p = recebimento::PartesCMC7Limpo(limpo);
        data::TQuery &c = *MainTable;
        if (c.State() == data::TDataSetState::dsBrowse) c.Edit();
        // The bank goes in first because DBEdit1Exit reads it back from the row to find the name.
        // It ignores its sender, so nullptr will do.
        c.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(p.banco);
        DBEdit1Exit(nullptr);
        c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(p.agencia);
        c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).SetAsString(p.cheque);
        c.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(p.conta);
        c.FieldByName(QStringLiteral("CODIGO_BARRA")).SetAsString(limpo);
        if (DBDateEdit1->Enabled() && DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
        MessageDlg(QStringLiteral("Erro na leitura do cheque!"), mtError, {mbOK});
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(TObject *) {
    // A locked line has nothing typed in it, and during a reading the exit comes from the focus
    // change, so both cases leave here.
    if (!MainTable || lendo_ || utiliza_leitor_cheque != 1 || DBEdit4->ReadOnly()) return;
    const QString texto = LimpaCMC7(MainTable->FieldByName(QStringLiteral("CODIGO_BARRA")).AsString().trimmed());
    // The length is tested for new cheques only: 29 or 31 characters are refused, while an
    // existing cheque may keep a line of another length. The cleaned text is cleaned once more in
    // ComDataPacket1Packet, so LimpaCMC7 must leave a clean line unchanged.
    if (MainTable->State() == data::TDataSetState::dsInsert && !texto.isEmpty() && texto.size() != 30)
        Para(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), mtError, DBEdit4);
    if (!texto.isEmpty()) ComDataPacket1Packet(texto, true);
    // An enabled button means that typing was opened by hand for one line, so the edit is locked
    // again. Otherwise typing is the normal way in and the edit stays open.
    if (B_CodigoBarra->Enabled()) {
        DBEdit4->SetReadOnly(true);
        DBEdit4->SetColor(clBtnFace);
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(TObject *) {
    DBEdit4->SetReadOnly(false);
    DBEdit4->SetColor(clWindow);
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(TObject *) {
    serial::AjustaPortaLeitor(*ComPort);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(TObject *) {
    if (!MainTable) return;
    const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsString().trimmed();
    // Leading zeros are dropped before the comparison, so 001 from a cheque finds bank 1. An
    // unknown code gives a null name, which clears the column and the label and raises no error.
    // In browse state only the label can be updated.
    const QVariant nome = pagamentos::Banco()->ExecuteScalar(
        QStringLiteral("SELECT nome FROM vorna_fin.banco WHERE codigo_banco::text = ltrim($1, '0') LIMIT 1"), {codigo});
    if (MainTable->State() != data::TDataSetState::dsBrowse)
        MainTable->FieldByName(QStringLiteral("BANCO")).SetValue(nome);
    Label_Banco->SetCaption(nome.toString());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(TObject *) {
    // Only a new cheque copies its original due date, and each exit from the field overwrites the
    // second date. Today is accepted, yesterday is not, and an empty date is copied as null.
    if (!MainTable || MainTable->State() != data::TDataSetState::dsInsert) return;
    const QDate d = DBDateEdit1->Date();
    if (d.isValid() && d < pagamentos::Hoje())
        Para(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), mtError, DBDateEdit1);
    MainTable->FieldByName(QStringLiteral("VENCIMENTO")).SetValue(MainTable->FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).Value());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(TObject *) {
    const QDate d = DBDateEdit2->Date();
    if (d.isValid() && d < pagamentos::Hoje())
        Para(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), mtError, DBDateEdit2);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Grava() {
    // Runs before the null test because the exit handler of the original due date can itself fill
    // VENCIMENTO. The fallback below covers a new row where that did not happen.
    ExecutaOnExit();
    if (MainTable && MainTable->State() == data::TDataSetState::dsInsert &&
        MainTable->FieldByName(QStringLiteral("VENCIMENTO")).IsNull())
        MainTable->FieldByName(QStringLiteral("VENCIMENTO"))
            .SetValue(MainTable->FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).Value());
    recebimento::GravaNaTransacao(this, MainTable);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(TObject *) {
    // Taking the focus away makes the edit in progress pass its text to the row before saving. If
    // Grava throws, Close is not reached and the dialog stays open with the data.
    SetActiveControl(nullptr);
    Grava();
    Label_Cliente->SetCaption(QString());
    Close();
}
