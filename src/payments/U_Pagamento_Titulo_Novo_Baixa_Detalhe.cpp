#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"

#include "payments/CalculoLinhaPagamento.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"

using namespace ui;
using namespace pagamentos;

TF_Pagamento_Titulo_Novo_Baixa_Detalhe *F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;

TF_Pagamento_Titulo_Novo_Baixa_Detalhe::TF_Pagamento_Titulo_Novo_Baixa_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Pagamento Título"));
    SetWidth(640);
    SetHeight(420);
    Pn_Criterio = Make<TPanel>(this, QStringLiteral("Pn_Criterio"), this);
    Pn_Criterio->SetAlign(alTop);
    Pn_Criterio->SetHeight(31);
    auto *corpo = Make<TPanel>(this, QStringLiteral("Panel_Linha"), this);
    corpo->SetAlign(alClient);
    data::TDataSource *ds = F_Pagamento_Titulo_Novo ? &F_Pagamento_Titulo_Novo->DS_Pagamento_Titulo : nullptr;
    int linha = 0;
    auto rotulo = [&](const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++linha), corpo);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    auto campo = [&](const QString &nome, const QString &coluna, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, corpo);
        e->SetLeft(x);
        e->SetTop(y);
        e->SetWidth(w);
        e->SetDataSource(ds);
        e->SetDataField(coluna);
        return e;
    };
    rotulo(QStringLiteral("Vencimento"), 8, 8);
    DBText3 = rotulo(QString(), 100, 8);
    rotulo(QStringLiteral("Favorecido"), 8, 28);
    DBText4 = rotulo(QString(), 100, 28);
    rotulo(QStringLiteral("Documento"), 8, 52);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_RECIBO"), 100, 48, 120);
    rotulo(QStringLiteral("Data"), 240, 52);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), corpo);
    AdrockDBDateTimeEdit1->SetLeft(290);
    AdrockDBDateTimeEdit1->SetTop(48);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->SetEnabled(false);
    rotulo(QStringLiteral("Bruto"), 8, 80);
    DBEdit6 = campo(QStringLiteral("DBEdit6"), QStringLiteral("VALOR_BRUTO"), 100, 76, 120);
    rotulo(QStringLiteral("Acréscimo"), 8, 108);
    DBEdit7 = campo(QStringLiteral("DBEdit7"), QStringLiteral("ACRESCIMO1"), 100, 104, 120);
    DBEdit11 = campo(QStringLiteral("DBEdit11"), QStringLiteral("CONTA_CA1"), 230, 104, 120);
    DBEdit8 = campo(QStringLiteral("DBEdit8"), QStringLiteral("ACRESCIMO2"), 100, 130, 120);
    DBEdit12 = campo(QStringLiteral("DBEdit12"), QStringLiteral("CONTA_CA2"), 230, 130, 120);
    rotulo(QStringLiteral("Desconto"), 8, 160);
    DBEdit9 = campo(QStringLiteral("DBEdit9"), QStringLiteral("DESCONTO1"), 100, 156, 120);
    DBEdit13 = campo(QStringLiteral("DBEdit13"), QStringLiteral("CONTA_CD1"), 230, 156, 120);
    DBEdit10 = campo(QStringLiteral("DBEdit10"), QStringLiteral("DESCONTO2"), 100, 182, 120);
    DBEdit14 = campo(QStringLiteral("DBEdit14"), QStringLiteral("CONTA_CD2"), 230, 182, 120);
    rotulo(QStringLiteral("Líquido"), 8, 212);
    DBEdit19 = campo(QStringLiteral("DBEdit19"), QStringLiteral("VALOR_LIQUIDO"), 100, 208, 120);
    DBEdit19->SetReadOnly(true);
    rotulo(QStringLiteral("Observações"), 8, 240);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), corpo);
    DBMemo1->SetLeft(100);
    DBMemo1->SetTop(236);
    DBMemo1->SetWidth(400);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(128);
    for (TDBEdit *e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10, DBEdit1})
        e->OnExit = [this](TObject *) { Atualiza_Valor(); };
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Atualiza_Valor() {
    if (!MainTable || MainTable->State() == data::TDataSetState::dsBrowse) return;
    data::TQuery &l = *MainTable;
    l.FieldByName(QStringLiteral("VALOR_LIQUIDO"))
        .SetAsCurrency(Liquido(Valor(l, "VALOR_BRUTO"), Valor(l, "ACRESCIMO1"), Valor(l, "ACRESCIMO2"),
                               Valor(l, "DESCONTO1"), Valor(l, "DESCONTO2")));
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::FormShow(TObject *Sender) {
    DBEdit6->SetEnabled(true);
    FirstTabField = DBEdit1->Enabled() ? static_cast<TWinControl *>(DBEdit1)
                                       : AdrockDBDateTimeEdit1->Enabled() ? static_cast<TWinControl *>(AdrockDBDateTimeEdit1)
                                                                          : static_cast<TWinControl *>(DBEdit6);
    TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(false);
    if (MainTable) {
        DBText3->SetCaption(MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).DisplayText());
        DBText4->SetCaption(MainTable->FieldByName(QStringLiteral("DESCRICAO_TITULO")).AsString());
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_GravaClick(TObject *Sender) {
    Atualiza_Valor();
    static const char *valores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    static const char *contas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    static const char *nomes[] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
    if (MainTable)
        for (int i = 0; i < 4; ++i)
            if (Valor(*MainTable, valores[i]) > data::Currency() &&
                MainTable->FieldByName(QLatin1String(contas[i])).AsString().trimmed().isEmpty())
                Para(QStringLiteral("Falta Conta %1 !").arg(QString::fromUtf8(nomes[i])), mtError);
    TF_DetailGrid2::B_GravaClick(Sender);
    Tag = 1;
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_SairClick(TObject *Sender) {
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick(Sender);
    if (Tag != 1) Tag = 0;
}
