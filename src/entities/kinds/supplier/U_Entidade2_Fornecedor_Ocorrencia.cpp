/*
 * Shows one note about the supplier on a data source handed in by the caller; the form makes no
 * query of its own. Number, author, dates and reader appear in locked edits above and below, and
 * the history memo is the one control meant for typing. FormShow closes that memo when the note
 * has a reader.
 */
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"

using namespace ui;

TF_Entidade2_Fornecedor_Ocorrencia *F_Entidade2_Fornecedor_Ocorrencia = nullptr;

TF_Entidade2_Fornecedor_Ocorrencia::TF_Entidade2_Fornecedor_Ocorrencia(TComponent *AOwner,
                                                                       data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_ocorrencia")) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor_Ocorrencia"));
    SetCaption(QStringLiteral("Fornecedor Ocorrência"));
    SetBounds(0, 0, 560, 400);
    pnlTopo = Make<TPanel>(this, QStringLiteral("pnlTopo"), this);
    pnlTopo->SetBounds(0, 40, 560, 50);
    pnlRodape = Make<TPanel>(this, QStringLiteral("pnlRodape"), this);
    pnlRodape->SetBounds(0, 350, 560, 50);
    // Builds a caption and a bound edit that is read-only, grey and out of the tab order, so
    // tabbing passes it by on the way to the memo.
    auto campo = [&](TWinControl *pai, const QString &nome, const QString &rotulo, const QString &field,
                     int x, int w) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + nome, pai);
        l->SetCaption(rotulo);
        l->SetBounds(x, 4, w, 15);
        auto *e = Make<TDBEdit>(this, QStringLiteral("dbe") + nome, pai);
        e->SetDataSource(ds);
        e->SetDataField(field);
        e->SetBounds(x, 20, w, 21);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
        return e;
    };
    dbeNumero = campo(pnlTopo, QStringLiteral("Numero"), QStringLiteral("Número"),
                      QStringLiteral("ID_OCORRENCIA_FORNECEDOR"), 8, 90);
    dbeCriacao = campo(pnlTopo, QStringLiteral("Criacao"), QStringLiteral("Criação"),
                       QStringLiteral("USUARIO"), 110, 160);
    dbeData = campo(pnlTopo, QStringLiteral("Data"), QStringLiteral("Data"), QStringLiteral("DATA_CRIACAO"),
                    280, 140);
    dbeBaixado = campo(pnlRodape, QStringLiteral("Baixado"), QStringLiteral("Baixado"),
                       QStringLiteral("USUARIO_LEITURA"), 8, 160);
    dbeDataLeitura = campo(pnlRodape, QStringLiteral("DataLeitura"), QStringLiteral("Data"),
                           QStringLiteral("DATA_LEITURA"), 180, 140);
    dbmHistorico = Make<TDBMemo>(this, QStringLiteral("dbmHistorico"), this);
    dbmHistorico->SetDataSource(ds);
    dbmHistorico->SetDataField(QStringLiteral("HISTORICO"));
    dbmHistorico->SetBounds(0, 90, 560, 260);
    FirstTabField = dbmHistorico;
}

// An empty USUARIO_LEITURA means the note is unread; without a MainTable the memo stays enabled
// too. The test is made at each show, so one form can serve a read note and then an unread one.
void TF_Entidade2_Fornecedor_Ocorrencia::FormShow(TObject *Sender) {
    // a note someone has read is kept as it was read
    dbmHistorico->SetEnabled(!MainTable ||
                             MainTable->FieldByName(QStringLiteral("USUARIO_LEITURA")).AsString().isEmpty());
    TF_DetailGrid2::FormShow(Sender);
}
