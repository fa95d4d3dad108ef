#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "frame/U_Rotinas_Banco.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "slips/registration/U_PlugBoletoTitulos.h"

using namespace ui;

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;

namespace receber {
qint64 ParcelaDoNumero(const QString &numero, const QString &separador, QString &prefixo) {
    const QString n = numero.trimmed();
    const int i = separador.isEmpty() ? -1 : n.lastIndexOf(separador);
    bool ok = false;
    const qint64 parcela = i < 0 ? 0 : n.mid(i + separador.size()).toLongLong(&ok);
    prefixo = i < 0 || !ok ? n : n.left(i);
    return ok ? parcela : 0;
}
} // namespace receber

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TComponent *AOwner, TF_Titulo_Receber_Novo *Lista)
    : TF_Consult_Form5(AOwner), Lista(Lista) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    SetBounds(0, 0, 480, 260);
    B_Localiza->SetVisible(false);
    B_Gravar = NewToolButton(this, ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                             QStringLiteral("Gravar boleto complementar"), true);
    B_Gravar->OnClick = [this](TObject *s) { B_GravarClick(s); };
    b_imprime->OnClick = [this](TObject *s) { b_imprimeClick(s); };
    auto rotulo = [this](const char *nome, const char *texto, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), this);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(8, y, 120, 13);
        return l;
    };
    txtCliente = rotulo("txtCliente", "", 44);
    txtCliente->SetBounds(8, 44, 460, 13);
    rotulo("lblTitulo", "Título", 66);
    edtTitulo = Make<TEdit>(this, QStringLiteral("edtTitulo"), this);
    edtTitulo->SetBounds(130, 62, 160, 21);
    rotulo("lblDataVencimento", "Data Vencimento", 94);
    edtDataVencimento = Make<TMaskEdit>(this, QStringLiteral("edtDataVencimento"), this);
    edtDataVencimento->SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    edtDataVencimento->SetBounds(130, 90, 100, 21);
    cxRadioGroupValor = Make<TRadioGroup>(this, QStringLiteral("cxRadioGroupValor"), this);
    cxRadioGroupValor->Items()->Add(QStringLiteral("Aberto"));
    cxRadioGroupValor->Items()->Add(QStringLiteral("Atualizado"));
    cxRadioGroupValor->SetBounds(8, 120, 200, 60);
    cxRadioGroupValor->SetItemIndex(1);
    cxRadioGroupValor->OnClick = [this](TObject *s) { cxRadioGroupValorClick(s); };
    txtValor = rotulo("txtValor", "", 140);
    txtValor->SetBounds(220, 140, 200, 13);
}

qint64 TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Chave() const {
    return Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
}

qint64 TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloGerado() const {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT MAX(I.SEQUENCIAL_TITULO_DESTINO) FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER I"
                              " WHERE I.SEQUENCIAL_TITULO_ORIGEM = CAST(:CHAVE AS numeric) AND I.ORIGEM = 'B'");
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(Chave());
    q.Open();
    return q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsLargeInt();
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::NumeroProposto() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const qint64 empresa = t->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
    const QString separador = LeConfiguracao(QStringLiteral("SEPARADOR_PARCELA_RECEBER")).toString().isEmpty()
                                  ? QStringLiteral("/")
                                  : LeConfiguracao(QStringLiteral("SEPARADOR_PARCELA_RECEBER")).toString();
    QString prefixo;
    qint64 parcela = receber::ParcelaDoNumero(t->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), separador, prefixo);
    if (parcela == 0) parcela = 1;
    data::TQuery existe;
    existe.SQL() << QStringLiteral("SELECT 1 FROM VORNA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = :NUMERO"
                                   " AND CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"
                                   " AND CODIGO_CLIENTE IS NOT DISTINCT FROM CAST(:CLIENTE AS numeric)"
                                   " AND SEQUENCIAL_ESPECIE_TITULO IS NOT DISTINCT FROM CAST(:ESPECIE AS numeric)");
    for (;;) {
        ++parcela;
        const QString numero =
            FormataNumeroTituloReceber(prefixo, QString(), QString(), double(empresa), double(parcela));
        existe.Close();
        existe.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
        existe.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        existe.ParamByName(QStringLiteral("CLIENTE")).SetValue(t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        existe.ParamByName(QStringLiteral("ESPECIE")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        existe.Open();
        if (existe.IsEmpty()) return numero;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Botoes() {
    const bool gerado = TituloGerado() != 0;
    B_Gravar->SetCaption(gerado ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    b_detalhe->SetEnabled(gerado);
    b_imprime->SetEnabled(gerado);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject *Sender) {
    TF_Consult_Form5::FormShow(Sender);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    txtCliente->SetCaption(t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() + QStringLiteral(" - ") +
                           t->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).AsString());
    // an overdue title's new one falls due today (the server's)
    const QDate hoje = DataServidor().date(), vence = t->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    edtDataVencimento->SetText((vence.isValid() && vence >= hoje ? vence : hoje).toString(QStringLiteral("dd/MM/yyyy")));
    cxRadioGroupValorClick(cxRadioGroupValor);
    v_numero_titulo = NumeroProposto();
    edtTitulo->SetText(v_numero_titulo);
    Botoes();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const char *campo = cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
    if (data::TField *f = t->FindField(QString::fromLatin1(campo)))
        txtValor->SetCaption(titulos::FormataValor(f->AsCurrency()));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject *) {
    data::TDatabase *db = Lista->Q_Titulo_Receber->Database();
    if (TituloGerado() == 0) {
        data::TQuery *t = Lista->Q_Titulo_Receber;
        const QDate vence = QDate::fromString(edtDataVencimento->Text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!vence.isValid()) {
            MessageDlg(QStringLiteral("Informe a data de vencimento."), mtWarning, {mbOK});
            return;
        }
        auto v = [t](const char *c) { return t->FieldByName(QString::fromLatin1(c)).Value(); };
        db->StartTransaction();
        try {
            db->Execute(QStringLiteral("SELECT pkg_titulo_receber.gera_titulo_complementar($1, $2, $3, $4, $5, $6, $7, $8, $9)"),
                        {Chave(), edtTitulo->Text().trimmed(), v("CODIGO_EMPENHO"), v("ID_ESPECIE_COBRANCA"),
                         v("CODIGO_BANCO"), v("SEQUENCIAL_CONTA_CORRENTE"), vence, v_origem_processo,
                         cxRadioGroupValor->ItemIndex() == 1 ? QStringLiteral("VT") : QStringLiteral("VA")});
            db->Commit();
        } catch (...) {
            if (db->InTransaction()) db->Rollback();
            throw;
        }
        if (const qint64 gerado = TituloGerado())
            MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + QString::number(gerado),
                       mtInformation, {mbOK});
    } else {
        if (MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mtConfirmation, mbYesNo) != mrYes)
            return;
        const qint64 gerado = TituloGerado();
        if (db->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1"),
                              {gerado})
                .isValid()) {
            MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), mtError, {mbOK});
            return;
        }
        db->StartTransaction();
        try {
            db->Execute(QStringLiteral("SELECT pkg_titulo_receber.exclui_titulo_complementar($1)"), {Chave()});
            db->Commit();
        } catch (...) {
            if (db->InTransaction()) db->Rollback();
            throw;
        }
        if (TituloGerado() == 0) MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), mtInformation, {mbOK});
    }
    Botoes();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject *) {
    const qint64 gerado = TituloGerado();
    if (gerado == 0) return;
    data::TDatabase *db = Lista->Q_Titulo_Receber->Database();
    if (db->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1"),
                          {gerado})
            .isValid()) {
        // a slip of the registration service is registered again and the
        // service prints it; another is shown as stored
        if (!RegistroPeloServico(gerado)) {
            receber::NovoEmissorBoleto()->ImprimeBoletoGerado(gerado, true, false);
            return;
        }
        try {
            RegistrarBoletosTitulos({gerado}, QStringLiteral("Print"), false, QString(), QString());
        } catch (const data::EAbort &) {
        } catch (const data::Exception &e) {
            MessageDlg(e.Message(), mtError, {mbOK});
        }
        return;
    }
    data::TQuery c;
    c.SQL() << QStringLiteral("SELECT CC.NUMERO_CONTA, COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE) AS CONTA,"
                              " T.ID_ESPECIE_COBRANCA, P.DESCONTO_ABATIMENTO_BOLETO FROM VORNA_FIN.TITULO_RECEBER T"
                              " LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
                              " LEFT JOIN VORNA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
                              " WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)");
    c.ParamByName(QStringLiteral("CHAVE")).SetValue(gerado);
    c.Open();
    if (!BoletoHomologado(c.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), true,
                          c.FieldByName(QStringLiteral("CONTA")).AsFloat(),
                          c.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
        return;
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> d(CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, Lista));
    d->setSequencialTitulo(double(gerado));
    d->habilitaOpcaoValorDocumento(c.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1);
    d->ShowModal();
}
