/*
 * Builds the delivery-place form in code and decides, from a setting and the entity's legal form,
 * how its address gets filled. Leaving the postal-code field drives the filling: setting value 1
 * uses the postal-code service, other values use the register, and a foreign place follows its own
 * branches. The search button puts a code in the row, then either runs that same exit step or
 * fills from the service's answer. The edits and the code share one query reached through the data
 * source, so it must be in an editing state before a fill.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Local_Entrega.h"

#include "entities/core/U_CEP.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/EnderecoCEP.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

// The form keeps ds as a bare pointer and binds its edits to it, so the data source must outlive
// the form.
TF_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega(TComponent *AOwner,
                                                                       data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_local_entrega")), ds_(ds) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"));
    SetCaption(QStringLiteral("Local de entrega"));
    SetBounds(0, 0, 620, 330);
    // Puts the label at y and its edit 16 below, so the CEP label at 48 has its edit at 64, level
    // with the search button. Rows step by 44 (48, 92, 136 and so on). Pass l when the label is
    // needed later, as for the CNPJ caption that FormShow changes.
    auto campo = [&](const QString &nome, const QString &rotulo, const QString &field, int x, int y, int w,
                     TLabel **l = nullptr) {
        auto *r = Make<TLabel>(this, QStringLiteral("lbl") + nome, this);
        r->SetCaption(rotulo);
        r->SetBounds(x, y, w, 15);
        if (l) *l = r;
        auto *e = Make<TDBEdit>(this, QStringLiteral("dbe") + nome, this);
        e->SetDataSource(ds);
        e->SetDataField(field);
        e->SetBounds(x, y + 16, w, 21);
        e->SetCharCase(ecUpperCase);
        return e;
    };
    dbeCEP = campo(QStringLiteral("CEP"), QStringLiteral("CEP"), QStringLiteral("CEP"), 8, 48, 90);
    sbPesquisaCEP = Make<TSpeedButton>(this, QStringLiteral("sbPesquisaCEP"), this);
    sbPesquisaCEP->SetCaption(QStringLiteral("..."));
    sbPesquisaCEP->SetBounds(100, 64, 23, 22);
    dbeEndereco = campo(QStringLiteral("Endereco"), QStringLiteral("Endereço/Número"),
                        QStringLiteral("ENDERECO"), 130, 48, 320);
    dbeNumero = campo(QStringLiteral("Numero"), QString(), QStringLiteral("NUMERO"), 454, 48, 80);
    // Undoes the upper case that campo sets on its edits; the number is kept as typed, up to 20
    // characters.
    dbeNumero->SetCharCase(ecNormal);
    dbeNumero->SetMaxLength(20);
    dbeBairro =
        campo(QStringLiteral("Bairro"), QStringLiteral("Bairro"), QStringLiteral("BAIRRO"), 8, 92, 200);
    dbeCidade =
        campo(QStringLiteral("Cidade"), QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 214, 92, 200);
    dbeUF = campo(QStringLiteral("UF"), QStringLiteral("UF"), QStringLiteral("UF"), 420, 92, 40);
    dbeTelefone = campo(QStringLiteral("Telefone"), QStringLiteral("Telefone"), QStringLiteral("TELEFONE"), 8,
                        136, 130);
    dbeCNPJ = campo(QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ_COBRANCA"), 144, 136,
                    160, &lblCNPJ);
    dbeInscricaoEstadual = campo(QStringLiteral("InscricaoEstadual"), QStringLiteral("Inscrição Estadual"),
                                 QStringLiteral("INSCRICAO_ESTADUAL"), 310, 136, 140);
    dbeItinerario = campo(QStringLiteral("Itinerario"), QStringLiteral("Itinerário / Observações"),
                          QStringLiteral("ITINERARIO"), 8, 180, 440);
    dbeNumeroMatricula = campo(QStringLiteral("NumeroMatricula"), QStringLiteral("Número Matrícula"),
                               QStringLiteral("NUMERO_MATRICULA"), 454, 180, 140);
    dbeRazaoSocial = campo(QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"),
                           QStringLiteral("RAZAO_SOCIAL"), 8, 224, 300);
    dbeLatitude = campo(QStringLiteral("Latitude"), QStringLiteral("Latitude"), QStringLiteral("LATITUDE"),
                        314, 224, 110);
    dbeLongitude = campo(QStringLiteral("Longitude"), QStringLiteral("Longitude"),
                         QStringLiteral("LONGITUDE"), 430, 224, 110);
    dbePontoReferencia = campo(QStringLiteral("PontoReferencia"), QStringLiteral("Ponto de Referência"),
                               QStringLiteral("PONTO_REFERENCIA"), 8, 268, 440);
    dbeCEP->OnExit = [this](TObject *s) { dbeCEPExit(s); };
    sbPesquisaCEP->OnClick = [this](TObject *s) { sbPesquisaCEPClick(s); };
    // F3 goes through the button's own click, so a disabled button also blocks the key.
    dbeCEP->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3 && sbPesquisaCEP->Enabled()) sbPesquisaCEP->Click();
    };
    FirstTabField = dbeCEP;
}

data::TQuery *TF_Entidade2_Cliente_Local_Entrega::Local() const {
    // The cast is unchecked: the data source must hold a TQuery. Callers test the result for null
    // before using it.
    return static_cast<data::TQuery *>(ds_->DataSet());
}

// City and state are disabled whatever the argument, so a caller that wants them typed must enable
// them itself, as the foreign branch of dbeCEPExit does.
void TF_Entidade2_Cliente_Local_Entrega::HabilitaCamposEndereco(bool Habilitar) {
    for (TDBEdit *e : {dbeEndereco, dbeBairro}) {
        e->SetEnabled(Habilitar);
        e->SetColor(Habilitar ? clWindow : clMenu);
    }
    for (TDBEdit *e : {dbeCidade, dbeUF})
        e->SetEnabled(false);
}

namespace {
// Legal form "E" on the detail form marks a foreign entity; without that form the place counts as
// domestic.
bool Estrangeira() {
    return F_Entidade2_Detalhe && F_Entidade2_Detalhe->FormaJuridica() == QLatin1String("E");
}
int ServicoCEP() {
    // A setting that does not convert to a number gives 0, which is the register path.
    return LeConfiguracao(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).toInt();
}
} // namespace

// Street and district start open for a foreign entity or when the setting is 0; with setting 1 and
// a domestic entity they start locked until the postal code is handled.
void TF_Entidade2_Cliente_Local_Entrega::FormShow(TObject *Sender) {
    HabilitaCamposEndereco(Estrangeira() || ServicoCEP() == 0);
    if (F_Entidade2_Cliente && F_Entidade2_Detalhe) {
        const cliente::Documento d =
            cliente::DocumentoPorTipo(F_Entidade2_Detalhe->FormaJuridica(),
                                      F_Entidade2_Cliente->LeAjustesDocumento(), cliente::Onde::LocalEntrega);
        lblCNPJ->SetCaption(d.rotulo);
        // The mask belongs to the field object, so it is set only while the query is open and its
        // fields can be reached.
        if (d.trocaMascara && Local() && Local()->Active())
            Local()->FieldByName(QStringLiteral("CNPJ_COBRANCA")).EditMask = d.mascara;
    }
    TF_DetailGrid2::FormShow(Sender);
    // Focus is a convenience: a failure to set it is swallowed so that it does not stop the form
    // from showing.
    try {
        if (dbeCEP->CanFocus()) dbeCEP->SetFocus();
    } catch (...) {
    }
}

// Runs when the user leaves the postal code and also straight from the search button. It does
// nothing unless the row is being edited, so merely tabbing through a browsed row changes nothing.
void TF_Entidade2_Cliente_Local_Entrega::dbeCEPExit(TObject *) {
    data::TQuery *q = Local();
    if (!q || !basecomum::EmEdicao(q)) return;
    auto c = [q](const char *n) -> data::TField & { return q->FieldByName(QLatin1String(n)); };
    const bool estrangeira = Estrangeira();
    const int servico = ServicoCEP();
    const QString cep = c("CEP").AsString().trimmed();
    const cliente::CamposEndereco campos{QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"),
                                         QStringLiteral("CIDADE"), QStringLiteral("UF")};
    // The service takes over the whole fill here, so none of the register lookups below run for a
    // domestic place.
    if (servico == 1 && !estrangeira) {
        cliente::AplicaServicoCEP(q, campos, cep, false, dbeEndereco, dbeBairro, dbeNumero);
        return;
    }
    if (servico == 1) {
        // a foreign place's address is typed by hand
        for (TDBEdit *e : {dbeEndereco, dbeBairro, dbeCidade, dbeUF}) {
            e->SetEnabled(true);
            e->SetReadOnly(false);
            e->SetColor(clWindow);
        }
        return;
    }
    // From here on the register is used. The street is looked up only when it is still blank, so
    // one already typed survives a change of postal code.
    HabilitaCamposEndereco(true);
    if (!cep.isEmpty() && !estrangeira && c("ENDERECO").AsString().trimmed().isEmpty())
        c("ENDERECO")
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.CEP"), QStringLiteral("LOGRADOURO"),
                                 QStringLiteral("CEP"), {}, cep));
    const bool aprovacao = LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1;
    // The fallback needs all of this: no city applied from the register, credit-limit approval
    // off, and an existing row in edit. A newly inserted place is in dsInsert, so it does not
    // inherit the entity's city.
    if (!cliente::AplicaCidadeRegistro(q, campos, cep, aprovacao) && !aprovacao &&
        q->State() == data::TDataSetState::dsEdit && F_Entidade2_Detalhe) {
        // a place being changed falls back on the entity's own city and state
        c("CIDADE").SetValue(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CIDADE")).Value());
        c("UF").SetValue(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("UF")).Value());
    }
    cliente::AvisaCEPSemCidade(cep);
}

void TF_Entidade2_Cliente_Local_Entrega::sbPesquisaCEPClick(TObject *s) {
    data::TQuery *q = Local();
    if (!q || !sbPesquisaCEP->Enabled()) return;
    // The pick list serves both the register setting and foreign entities; only a domestic place
    // with setting 1 goes on to the service search below.
    if (ServicoCEP() != 1 || Estrangeira()) {
        if (!F_PesquisaGlobal) return;
        F_PesquisaGlobal->Query->SetSQLText(cliente::ListaCEP());
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open();
        if (v.isNull()) return;
        // The row must be in edit before the value is set, and dbeCEPExit returns at once on a row
        // that is not being edited.
        if (!basecomum::EmEdicao(q)) q->Edit();
        q->FieldByName(QStringLiteral("CEP")).SetValue(v);
        return dbeCEPExit(s);
    }
    if (!F_CEP) return;
    const int r = F_CEP->Pesquisa();
    // Result -2 leaves the row as it is and shows no message. Of the others, 0 goes on to the
    // fill, -1 warns that the code was not found, and the rest report a communication failure.
    if (r == -2) return;
    if (!basecomum::EmEdicao(q)) q->Edit();
    if (r != 0) {
        MessageDlg(r == -1 ? QStringLiteral("CEP não encontrado!") : QStringLiteral("Falha na Comunicação!"),
                   r == -1 ? mtWarning : mtError, {mbOK});
        return;
    }
    // Here the address comes from the search already made, so dbeCEPExit is not called and the
    // service is not asked twice.
    q->FieldByName(QStringLiteral("CEP")).SetAsString(F_CEP->Dados.CEP);
    cliente::PreencheEnderecoCEP(q,
                                 {QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"),
                                  QStringLiteral("CIDADE"), QStringLiteral("UF")},
                                 dbeEndereco, dbeBairro, dbeNumero);
}
