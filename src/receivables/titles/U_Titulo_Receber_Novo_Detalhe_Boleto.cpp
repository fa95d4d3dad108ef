/*
 * Implements the dialog that issues one receivable title's slip, and the EmissorBoleto it issues
 * through. The title has to be set before the form is shown, because FormShow uses it to read the
 * e-mail parameter. The preview and print buttons both end in Emite, which checks the input,
 * copies the choices to the list and then either calls the registration service, reprints, or
 * generates. NovoBoletoGerado carries the result of one click to the next, so a slip generated
 * here is later reprinted or just notified. In the list's batch, errors go to the list and the
 * dialog closes itself.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "frame/U_Rotinas_Banco.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Rel_DivergenciaHomologacao.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"
#include "slips/registration/U_PlugBoletoTitulos.h"
#include "slips/runs/U_HomologacaoBoleto.h"

#include <QScopeGuard>

#include <utility>

using namespace ui;

// Points to the dialog constructed last, and goes back to null when that same dialog is destroyed.
TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace receber {
namespace {

// Adapts TF_eDocImpressaoBoleto to the dialog's interface. One run_ object serves all calls, so
// the divergence flag left by GerarBoleto can still be read afterwards.
class EmissorSlipRun : public EmissorBoleto {
public:
    bool GerarBoleto(const QString &Origem, const QString &Operacao, qint64 OpcaoValor, const QDate &DataBase,
                     const QString &Justificativa, bool Imprimir, bool BatchTela, qint64 Titulo) override {
        Prepara(Imprimir, BatchTela);
        // Narrows the run to this title even when key list 10 holds a whole batch; 0 leaves the
        // run on the full list.
        run_.SomenteTitulo = Titulo;
        // a slip refused for a divergence shows its check's report; in the
        // batch the list reports the run's divergences at its end
        const TRelatorioDivergencia antes = DefineRelatorioDivergencia([BatchTela](qint64 Conta, qint64 Especie, qint64 Titulo) {
            if (BatchTela) return;
            std::unique_ptr<TF_Rel_DivergenciaHomologacao> r(CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
            r->Conta = Conta;
            r->Especie = Especie;
            r->Titulos = {Titulo};
            r->Pr_ImprimeDivergenciaHomologacao();
        });
        // Puts the previous report handler back on every way out, including an exception from the
        // run. Without it the handler of this call would stay installed for later runs.
        auto volta = qScopeGuard([&] { DefineRelatorioDivergencia(antes); });
        return run_.GerarBoleto(Origem, Operacao, OpcaoValor, DataBase, Justificativa, true, true, false);
    }
    bool ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar, bool BatchTela) override {
        // The two flags are opposites: Visualizar true means preview, so the run gets Imprimir 0.
        Prepara(!Visualizar, BatchTela);
        return run_.ImprimeBoletoGerado(SequencialTitulo, Visualizar);
    }
    bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo) override {
        return run_.GerarNotificacaoEnvioBoleto(SequencialTitulo, true);
    }
    bool DivergenciaHomologacao() const override { return run_.VDivergenciaHomologacao; }

private:
    // Sets the state the run reads, so it has to come before the call on run_; otherwise the flags
    // of the previous call would still apply.
    void Prepara(bool Imprimir, bool BatchTela) {
        run_.Imprimir = Imprimir ? 1 : 0;
        run_.ImpressaoBoletoPelaTelaTituloReceber = BatchTela;
    }
    TF_eDocImpressaoBoleto run_;
};

// The function-local static is built on first use, so a factory can be set even during another
// file's static initialisation. Returning a reference lets the same function serve reading and
// replacing.
FabricaEmissorBoleto &Fabrica() {
    static FabricaEmissorBoleto f;
    return f;
}

} // namespace

std::unique_ptr<EmissorBoleto> NovoEmissorBoleto() {
    // An empty std::function tests false, which selects the real slip run.
    if (Fabrica()) return Fabrica()();
    return std::make_unique<EmissorSlipRun>();
}

FabricaEmissorBoleto DefineFabricaEmissorBoleto(FabricaEmissorBoleto fabrica) {
    // Handing back the old factory lets the caller restore it when done.
    return std::exchange(Fabrica(), std::move(fabrica));
}

} // namespace receber

namespace {

// DataBase() parses the text as dd/MM/yyyy, so the mask has to leave its two slashes in the text.
const char *const kMascaraData = "!99/99/9999;1;_";

// Runs a query with one :CHAVE parameter and returns its first column. No row, a null and a stored
// zero all come back as 0, so it suits flags where absent means off.
qint64 LeInteiro(const QString &sql, qint64 chave) {
    data::TQuery q;
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q.Open();
    return q.IsEmpty() || q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsLargeInt();
}

} // namespace

// Builds the controls in code. Lista may be null, and every later use of it in this class is
// guarded for that.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent *AOwner,
                                                                             TF_Titulo_Receber_Novo *Lista)
    : TF_Print_Form5(AOwner), Lista(Lista) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    SetCaption(QStringLiteral("Impressão Boleto"));
    SetBounds(0, 0, 420, 300);
    lblDataBase = Make<TLabel>(this, QStringLiteral("lblDataBase"), this);
    lblDataBase->SetCaption(QStringLiteral("Data Base"));
    lblDataBase->SetBounds(8, 44, 100, 13);
    edtDataBase = Make<TMaskEdit>(this, QStringLiteral("edtDataBase"), this);
    edtDataBase->SetEditMask(QString::fromLatin1(kMascaraData));
    edtDataBase->SetBounds(8, 60, 100, 21);
    rdgValorDocumento = Make<TRadioGroup>(this, QStringLiteral("rdgValorDocumento"), this);
    rdgValorDocumento->SetCaption(QStringLiteral("Valor Documento"));
    // The order of these items is a contract: the index goes to GerarBoleto as OpcaoValor and to
    // the list, and index 2 triggers the base date rules. Inserting an item in between would
    // change what is issued.
    rdgValorDocumento->Items()->Add(QStringLiteral("Valor Original"));
    rdgValorDocumento->Items()->Add(QStringLiteral("Valor Em Aberto"));
    rdgValorDocumento->Items()->Add(QStringLiteral("Valor Atualizado"));
    rdgValorDocumento->SetBounds(130, 44, 270, 90);
    rdgValorDocumento->OnClick = [this](TObject *s) { rdgValorDocumentoClick(s); };
    lblJustificativa = Make<TLabel>(this, QStringLiteral("lblJustificativa"), this);
    lblJustificativa->SetCaption(QStringLiteral("Justificativa"));
    lblJustificativa->SetBounds(8, 140, 100, 13);
    mmJustificativa = Make<TMemo>(this, QStringLiteral("mmJustificativa"), this);
    mmJustificativa->SetMaxLength(2000);
    mmJustificativa->SetBounds(8, 156, 392, 100);
    B_Envia->OnClick = [this](TObject *s) { B_EnviaClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    // Created once per dialog, so that generating, reprinting, notifying and reading the
    // divergence all address the same run.
    Emissor = receber::NovoEmissorBoleto();
    if (Lista && Lista->F_Titulo_Receber_Novo_Detalhe) Lista->F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
    F_Titulo_Receber_Novo_Detalhe_Boleto = this;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() {
    // A newer dialog may have taken the global pointer already; it is cleared only while it still
    // refers to this one.
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this) F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
    SequencialTitulo = qint64(vSequencialTitulo);
    // Clearing list 10 here would drop the batch's other titles. Atual() may be null when no batch
    // is running, hence the test before Contem.
    if (const TitulosDaRodadaBoleto *lote = TitulosDaRodadaBoleto::Atual(); lote && lote->Contem(SequencialTitulo)) return;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, SequencialTitulo);
}

// A half-filled mask or an impossible day such as 31 February gives an invalid date, which the
// checks below treat as not informed.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const {
    return QDate::fromString(edtDataBase->Text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::SetDataBase(const QDate &d) {
    edtDataBase->SetText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// Opens or closes base date and value option together. The read-only state set here doubles as the
// mark that no base date applies: FormShow and Emite both test it. Closing also returns the option
// to index 0, the original value.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::AbreData(bool aberta) {
    SetDataBase(aberta ? DataServidor().date() : QDate());
    edtDataBase->SetReadOnly(!aberta);
    edtDataBase->SetColor(aberta ? clWindow : clBtnFace);
    edtDataBase->SetTabStop(aberta);
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->SetEnabled(aberta);
}

// The argument is inverted: true closes the fields. The justification stays editable, yet Emite
// does not check its length while the date is closed.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) { AbreData(!habilitar); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
    AbreData(habilitar);
    mmJustificativa->SetEnabled(habilitar);
    mmJustificativa->SetColor(habilitar ? clWindow : clBtnFace);
}

// Each showing starts afresh, with today's server date if the date is open, an empty justification
// and the original value. Choices made before showing are therefore lost, except whether the
// fields are open.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TObject *) {
    // a closed base date stays empty: the slip carries the original value
    if (!edtDataBase->ReadOnly()) SetDataBase(DataServidor().date());
    mmJustificativa->Clear();
    rdgValorDocumento->SetItemIndex(0);
    // The parameter belongs to the title's company. An unknown title yields 0, so the send button
    // is hidden just as when the parameter is off.
    const qint64 enviar =
        LeInteiro(QStringLiteral("SELECT P.ENVIAR_EMAIL_BOLETO FROM VORNA_FIN.PARAMETROS P JOIN VORNA_FIN.TITULO_RECEBER T"
                                 " ON T.CODIGO_EMPRESA = P.CODIGO_EMPRESA WHERE T.SEQUENCIAL_TITULO_RECEBER ="
                                 " CAST(:CHAVE AS numeric) LIMIT 1"),
                  SequencialTitulo);
    B_Envia->SetVisible(enviar == 1);
    B_Envia->SetEnabled(enviar == 1);
}

// Falls back to the current due date when no original one is stored; a title that is not found
// gives an invalid date.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() const {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT COALESCE(DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO) FROM VORNA_FIN.TITULO_RECEBER"
                              " WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)");
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(SequencialTitulo);
    q.Open();
    return q.IsEmpty() ? QDate() : q.Fields(0)->AsDateTime().date();
}

// For the updated value, proposes the later of the original due date and today. With today the
// 10th, a title due the 15th gets the 15th and one due the 5th gets the 10th. The other options
// leave the typed date alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TObject *) {
    if (rdgValorDocumento->ItemIndex() != 2) return;
    const QDate hoje = DataServidor().date(), vencimento = VencimentoOriginal();
    SetDataBase(vencimento.isValid() && vencimento >= hoje ? vencimento : hoje);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::NotaDivergencia(TF_Titulo_Receber_Novo_Detalhe &registro) {
    // a later title without divergence does not hide an earlier one's report
    registro.vErroHomologacao = registro.vErroHomologacao || Emissor->DivergenciaHomologacao();
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto::ConfereDataJustificativa(const QString &avisoJustificativa) {
    if (!DataBase().isValid()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."), mtWarning, {mbOK});
        return false;
    }
    // Counts the text as typed, without trimming: nine characters are refused, ten pass.
    if (mmJustificativa->Text().length() < 10) {
        MessageDlg(avisoJustificativa, mtWarning, {mbOK});
        return false;
    }
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TObject *) { Emite(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TObject *) { Emite(false); }

// Common path of preview and print. A failed check returns before anything is issued and leaves
// the dialog open, in the batch too.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::Emite(bool visualizar) {
    const bool lote = ImpressaoBoletoPelaTelaTituloReceber;
    // In the batch each click has to generate; a true left from an earlier title would turn this
    // one into a reprint.
    if (lote) NovoBoletoGerado = false;
    if (!edtDataBase->ReadOnly() &&
        !ConfereDataJustificativa(QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. "
                                                 "Por favor verifique.")))
        return;
    if (Lista) {
        Lista->ImprimeVisualiza = visualizar ? QStringLiteral("V") : QStringLiteral("I");
        Lista->ImpressaoBoletoDataBase = DataBase();
        Lista->ImpressaoBoletoJustificativa = mmJustificativa->Text();
        Lista->ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
    }
    Imprimir = !visualizar;
    // A null date tells the run that no base date applies, in line with a closed date field.
    const QDate base = edtDataBase->ReadOnly() ? QDate() : DataBase();
    TF_Titulo_Receber_Novo_Detalhe *registro = Lista ? Lista->F_Titulo_Receber_Novo_Detalhe : nullptr;
    try {
        // Enforces the limit that rdgValorDocumentoClick proposes, since the date can be edited
        // afterwards. With today the 10th and due date the 15th, a base date of the 12th is
        // refused; had it been due the 5th, the 12th would pass.
        if (rdgValorDocumento->ItemIndex() == 2) {
            const QDate hoje = DataServidor().date(), vencimento = VencimentoOriginal();
            const bool aVencer = vencimento.isValid() && vencimento >= hoje;
            if (DataBase() < (aVencer ? vencimento : hoje)) {
                MessageDlg(aVencer ? QStringLiteral("A Data Base não pode ser menor que a data de vencimento!")
                                   : QStringLiteral("A Data Base não pode ser menor que a data corrente!"),
                           mtInformation, {mbOK});
                return;
            }
        }
        if (RegistroPeloServico(SequencialTitulo)) {
            // the registration service builds the slip: registered, fetched
            // (and stored with the title when previewed), then opened or printed
            RegistrarBoletosTitulos({qint64(SequencialTitulo)}, visualizar ? QStringLiteral("Open") : QStringLiteral("Print"),
                                    true, visualizar ? QStringLiteral("TITULOS_RECEBER") : QString(),
                                    mmJustificativa->Text());
            // Reopens the record's slip query so it shows what the service has just stored; one
            // that is not open is left closed.
            if (registro && registro->qryTituloReceberBoleto && registro->qryTituloReceberBoleto->Active()) {
                registro->qryTituloReceberBoleto->Close();
                registro->qryTituloReceberBoleto->Open();
            }
        } else if (NovoBoletoGerado)
            Emissor->ImprimeBoletoGerado(SequencialTitulo, visualizar, lote);
        else
            NovoBoletoGerado = Emissor->GerarBoleto(QStringLiteral("M"), visualizar ? QStringLiteral("V") : QStringLiteral("I"),
                                                    rdgValorDocumento->ItemIndex(), base, mmJustificativa->Text(),
                                                    Imprimir, lote, SequencialTitulo);
        // From here on a click reprints the generated slip without passing the option again, so
        // changing it would have no effect.
        rdgValorDocumento->SetEnabled(false);
        if (lote) {
            if (registro) NotaDivergencia(*registro);
            if (visualizar)
                Close();
            else
                B_Sair->Click();
        }
    } catch (const data::EAbort &) {
        // An abort is silent: no message and no inconsistency, and outside the batch the dialog
        // stays open.
        if (lote) Close();
    } catch (const std::exception &e) {
        // Only data::Exception offers Message(); for other exceptions the text comes from what(),
        // read as UTF-8.
        const auto *x = dynamic_cast<const data::Exception *>(&e);
        const QString texto = x ? x->Message() : QString::fromUtf8(e.what());
        if (!lote) {
            MessageDlg(texto, mtError, {mbOK});
            return;
        }
        // Noted on the failing path too, so a divergence found before the error still reaches the
        // record.
        if (registro) NotaDivergencia(*registro);
        // The list collects the text in place of a message box, which would hold up the batch
        // until somebody answered it.
        if (Lista) Lista->InsereInconsistencia(texto, double(SequencialTitulo));
        Close();
    }
}

// Generates the slip first if this dialog has not done so, then creates the e-mail notification. A
// slip generated by an earlier preview or print goes straight to the notification.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TObject *) {
    if (!B_Envia->Enabled()) return;
    if (!NovoBoletoGerado) {
        if (!ConfereDataJustificativa(QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) "
                                                     "caracteres. Por favor verifique.")))
            return;
        try {
            // Imprimir is false, so the slip is generated for sending without being printed.
            NovoBoletoGerado = Emissor->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(),
                                                    DataBase(), mmJustificativa->Text(), false,
                                                    ImpressaoBoletoPelaTelaTituloReceber, SequencialTitulo);
        } catch (const data::EAbort &) {
            return;
        } catch (const std::exception &e) {
            const auto *x = dynamic_cast<const data::Exception *>(&e);
            MessageDlg(x ? x->Message() : QString::fromUtf8(e.what()), mtError, {mbOK});
            return;
        }
        if (!NovoBoletoGerado) return;
        // NovoBoletoGerado is already true here, so after a failure the next click retries the
        // notification alone and does not generate a second slip.
        if (!Emissor->GerarNotificacaoEnvioBoleto(SequencialTitulo)) {
            MessageDlg(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."), mtError, {mbOK});
            return;
        }
    } else if (!Emissor->GerarNotificacaoEnvioBoleto(SequencialTitulo)) {
        MessageDlg(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo "
                                  "Financeiro está preenchido!"),
                   mtError, {mbOK});
        return;
    }
    MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, {mbOK});
}
