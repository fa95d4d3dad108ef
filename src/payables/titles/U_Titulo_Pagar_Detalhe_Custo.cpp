#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/Consultas.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include <memory>

using namespace ui;
using data::Currency;
using titulos::Consulta;
using titulos::Inteiro;

namespace {

[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    data::Abort();
}

} // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent *AOwner, TF_Titulo_Pagar_Detalhe *d)
    : TF_DetailGrid2(AOwner), Detalhe(d) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    SetCaption(QStringLiteral("Distribuição Financeira"));
    SetBounds(0, 0, 560, 320);
    data::TDataSource *ds = d->DS_Custo_Titulo_Pagar;
    auto campo = [&](const char *nome, const char *f, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, QString::fromLatin1(nome), this);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(f));
        e->SetBounds(x, y, w, 21);
        return e;
    };
    auto botao = [&](const char *nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), this);
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    auto *l1 = Make<TLabel>(this, QStringLiteral("Label1"), this);
    l1->SetCaption(QStringLiteral("Valor"));
    l1->SetBounds(8, 48, 60, 13);
    DBEdit1 = campo("DBEdit1", "VALOR", 8, 64, 110);
    auto *l2 = Make<TLabel>(this, QStringLiteral("Label2"), this);
    l2->SetCaption(QStringLiteral("Objeto Custo"));
    l2->SetBounds(8, 96, 90, 13);
    DBEdit2 = campo("DBEdit2", "CODIGO_OBJETO_CUSTO", 8, 112, 80);
    b_objeto = botao("b_objeto", 90, 112);
    Label3 = Make<TLabel>(this, QStringLiteral("Label3"), this);
    Label3->SetCaption(QStringLiteral("Empenho"));
    Label3->SetBounds(8, 144, 90, 13);
    DBEdit3 = campo("DBEdit3", "CODIGO_EMPENHO", 8, 160, 80);
    b_empenho = botao("b_empenho", 90, 160);
    L_Conta_Contabil = Make<TLabel>(this, QStringLiteral("L_Conta_Contabil"), this);
    L_Conta_Contabil->SetBounds(120, 164, 300, 13);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(500);
    DBMemo1->SetBounds(8, 192, 420, 60);
    DBEdit4 = campo("DBEdit4", "CODIGO_HISTORICO", 8, 264, 80);
    btn_historico = botao("btn_historico", 90, 264);
    for (TControl *c : {static_cast<TControl *>(DBEdit4), static_cast<TControl *>(btn_historico)})
        c->SetVisible(false);
    FirstTabField = DBEdit1;

    data::TQuery *q = d->Q_Custo_Titulo_Pagar;
    q->AfterInsert = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarAfterInsert(s); };
    q->BeforePost = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarBeforePost(s); };
    q->BeforeDelete = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarBeforeDelete(s); };
    q->AfterPost = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarAfterPost(s); };
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject *Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    B_Novo->SetEnabled(!(Detalhe->Lista && Detalhe->Lista->utiliza_devolucao != 0));
    plano_contas_unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado")));
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    const bool daNota = q->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    for (TControl *c : {static_cast<TControl *>(DBEdit3), static_cast<TControl *>(DBEdit2),
                        static_cast<TControl *>(b_objeto), static_cast<TControl *>(b_empenho)})
        c->SetEnabled(!daNota);
    Label3->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                   : QStringLiteral("Empenho"));
    L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);
    if (Detalhe->v_nota_entrada_fechado) {
        for (TControl *c : {static_cast<TControl *>(DBEdit2), static_cast<TControl *>(DBEdit3),
                            static_cast<TControl *>(DBMemo1), static_cast<TControl *>(DBEdit1),
                            static_cast<TControl *>(B_Novo), static_cast<TControl *>(B_Grava)})
            c->SetEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject *Sender) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    if (q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), mtInformation, {mbOK});
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        data::Abort();
    }
    if (Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1) {
        try {
            q->Post();
            q->ApplyUpdates();
            q->CommitUpdates();
        } catch (...) {
            if (!basecomum::EmEdicao(q)) q->Edit();
            throw;
        }
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarAfterInsert(data::TDataSet *DataSet) {
    DataSet->FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .SetValue(qlonglong(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CUSTO_TITULO_PAGAR"))));
    data::TQuery *titulo = Detalhe->MainTable;
    const QVariant chave = titulo->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    DataSet->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    data::TQuery *total = Detalhe->Q_Total_Custo;
    total->Close();
    total->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    total->Open();
    DataSet->FieldByName(QStringLiteral("VALOR"))
        .SetAsCurrency(total->IsEmpty() ? titulo->FieldByName(QStringLiteral("VALOR")).AsCurrency()
                                        : total->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency());
}

void TF_Titulo_Pagar_Detalhe_Custo::TravaNota(bool insercao, data::TDataSet *DataSet) {
    data::TQuery *t = Detalhe->MainTable;
    const data::TField &nota = t->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.IsNull() || t->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    auto q =
        Consulta({QStringLiteral("SELECT /*PRG #4046*/ ORIGEM, DATA_ENTRADA FROM VORNA_MAT.NOTA_ENTRADA"),
                  QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA")});
    q->ParamByName(QStringLiteral("NOTA")).SetValue(nota.Value());
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    const QVariant limite = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (!limite.isValid() || limite.isNull() ||
        limite.toDate() > q->FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date())
        return;
    const bool reaponta = !insercao && DataSet &&
                          (DataSet->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value() !=
                               DataSet->FieldByName(QStringLiteral("CODIGO_EMPENHO")).OldValue() ||
                           DataSet->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value() !=
                               DataSet->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).OldValue());
    if (insercao || reaponta || !DataSet)
        Recusa(QStringLiteral(
                   "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                   "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
               mtError);
}

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforePost(data::TDataSet *DataSet) {
    data::TDataSet &d = *DataSet;
    const QVariant empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant objeto = d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const bool temObjeto = objeto.isValid() && !objeto.isNull();
    const QVariant empresa = Detalhe->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const bool insercao = d.State() == data::TDataSetState::dsInsert;
    if (LeConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) {
        // the commitment (and the cost object) must be reachable by the user
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C"),
             QStringLiteral("  JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"),
             QStringLiteral(
                 "  JOIN VORNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"),
             QStringLiteral("  JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"),
             QStringLiteral(" WHERE UPPER(F.USERNAME) = UPPER(:USUARIO) AND EC.CODIGO_EMPRESA = :EMPRESA"),
             QStringLiteral("   AND EM.CODIGO_EMPENHO = :EMPENHO"),
             QStringLiteral("   AND (CAST(:OBJETO AS numeric) IS NULL OR C.CODIGO_OBJETO_CUSTO = "
                            "CAST(:OBJETO AS numeric))")});
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
        q->ParamByName(QStringLiteral("OBJETO")).SetValue(QVariant());
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
            Recusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"), mtWarning);
        if (temObjeto) {
            q->Close();
            q->ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
            q->Open();
            if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
                Recusa(QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"),
                       mtWarning);
        }
    }
    {
        auto q =
            Consulta({QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.EMPENHO_CONTA EC"),
                      QStringLiteral("  JOIN VORNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"),
                      QStringLiteral(" WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"),
                      QStringLiteral("   AND (CAST(:OBJETO AS numeric) IS NULL OR EC.CODIGO_OBJETO_CUSTO = "
                                     "CAST(:OBJETO AS numeric))"),
                      QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")});
        q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->ParamByName(QStringLiteral("OBJETO")).SetValue(temObjeto ? objeto : QVariant());
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
            Recusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"),
                   mtWarning);
    }
    if (temObjeto) {
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C"),
             QStringLiteral("  JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"),
             QStringLiteral(
                 " WHERE UPPER(F.USERNAME) = UPPER(:USUARIO) AND C.CODIGO_OBJETO_CUSTO = :OBJETO")});
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q->ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
            Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
    }
    {
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4046*/ G.TIPO FROM VORNA_GER.EMPENHO E"),
             QStringLiteral("  JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO"),
             QStringLiteral(" WHERE E.CODIGO_EMPENHO = :EMPENHO")});
        q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
        q->Open();
        const QString tipo = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("TIPO")).AsString();
        if (tipo != QLatin1String("D") && tipo != QLatin1String("I"))
            Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não "
                                  "Operacionais' !"),
                   mtError);
    }
    TravaNota(insercao, DataSet);
    const QVariant historico = d.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    d.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.isValid() && !historico.isNull()
                      ? BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, historico)
                      : QVariant());
}

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforeDelete(data::TDataSet *) {
    TravaNota(false, nullptr);
}

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarAfterPost(data::TDataSet *) {
    Detalhe->GeraCustoTituloPagar();
}
