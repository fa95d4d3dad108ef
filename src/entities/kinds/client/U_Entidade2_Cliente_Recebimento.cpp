// The client's receiving time on the preferences tab: free text in upper
// case, offered from the times other clients already use.
#include "entities/kinds/client/U_Entidade2_Cliente.h"

using namespace ui;

void TF_Entidade2_Cliente::MontaHorarioRecebimento() {
    // above the preference sub-tabs
    pcPreferencias->SetBounds(0, 32, 1280, 538);
    auto *rotulo = Make<TLabel>(this, QStringLiteral("lblHorarioRecebimento"), tsPreferencias);
    rotulo->SetCaption(QStringLiteral("Horário Recebimento"));
    rotulo->SetBounds(8, 9, 120, 15);
    cbHorarioRecebimento = Make<TDBComboBox>(this, QStringLiteral("cbHorarioRecebimento"), tsPreferencias);
    cbHorarioRecebimento->SetDataSource(dsCliente.get());
    cbHorarioRecebimento->SetDataField(QStringLiteral("HORARIO_RECEBIMENTO"));
    cbHorarioRecebimento->CharCase = ecUpperCase;
    cbHorarioRecebimento->SetBounds(132, 5, 220, 21);
}
