/*
 * Builds a read-only, one-column grid over the inconsistency rows of one receivable title. The
 * constructor prepares the query but leaves it closed; the caller sets SequencialTituloReceber and
 * then shows the dialog, and FormShow binds that key and opens the query. The form holds the query
 * and data source itself, while the grid is made with the form as its owner.
 */
#include "receivables/titles/U_Titulo_Receber_Inconsistencias.h"

using namespace ui;

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TComponent *AOwner)
    : TCF_DetailGrid7(AOwner), Q_Inconsistencias(std::make_unique<data::TQuery>()),
      DS_Inconsistencias(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    SetCaption(QStringLiteral("Detalhes Inconsistência"));
    SetBounds(0, 0, 640, 320);
    for (TControl *b : std::initializer_list<TControl *>{B_Novo, B_Grava}) b->SetVisible(false);
    Novo1->SetVisible(false);
    Grava1->SetVisible(false);
    Q_Inconsistencias->Name = QStringLiteral("Q_Inconsistencias");
    Q_Inconsistencias->SQL() << QStringLiteral(
        "SELECT ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM"
        "  FROM VORNA_FIN.TITULO_RECEB_INCONSISTENCIA"
        " WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)"
        " ORDER BY ID_TITULO_RECEB_INCONSISTENCIA");
    DS_Inconsistencias->SetDataSet(Q_Inconsistencias.get());
    view_Inconsistencias = Make<TDBGrid>(this, QStringLiteral("view_Inconsistencias"), this);
    view_Inconsistencias->SetAlign(alClient);
    view_Inconsistencias->SetReadOnly(true);
    view_Inconsistencias->SetOptions((view_Inconsistencias->Options() | dgRowSelect) & ~unsigned(dgEditing));
    view_Inconsistencias->SetDataSource(DS_Inconsistencias.get());
    TColumn *c = view_Inconsistencias->Columns()->Add();
    c->SetFieldName(QStringLiteral("MENSAGEM"));
    c->Title()->SetCaption(QStringLiteral("Inconsistência"));
    c->SetWidth(600);
    OnShow = [this](TObject *s) { FormShow(s); };
}

TF_Titulo_Receber_Inconsistencias::~TF_Titulo_Receber_Inconsistencias() {
    // the grid goes before the rows it shows
    view_Inconsistencias->SetDataSource(nullptr);
}

void TF_Titulo_Receber_Inconsistencias::FormShow(TObject *) {
    // Close comes first so that a second showing reads the rows again with the key set at that
    // moment. With the field still at its initial 0, the query asks for title 0.
    Q_Inconsistencias->Close();
    Q_Inconsistencias->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(SequencialTituloReceber);
    Q_Inconsistencias->Open();
}
