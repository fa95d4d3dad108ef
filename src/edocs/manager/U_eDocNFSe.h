// Service invoices (NFS-e) in the manager: the dialog that takes the key of
// an RPS the middleware already holds, and where that key is written.
#pragma once

#include "platform/ui/Ui.h"

#include <QList>
#include <QPair>
#include <functional>

// "Informe Chave NFSe": the key of the service invoice the middleware
// answered with a handle; OK writes it for that handle, Cancel writes none.
class TF_eDocSetaChaveNFSe : public ui::TForm {
    UI_CLASS(TF_eDocSetaChaveNFSe, ui::TForm)
public:
    explicit TF_eDocSetaChaveNFSe(ui::TComponent *AOwner);
    ui::TLabel *lblNumero;
    ui::TEdit *edNFSe;
    ui::TButton *btnOK, *btnCancelar;
    // The RPS the key is asked for: the middleware's handle and its number.
    void Prepara(const QString &handle, const QString &numero);
    void btnOKClick(ui::TObject *Sender);
    QString handle, numero;
};

namespace edoc {

// Where a typed NFS-e key is written: the middleware's own data, reached
// through a connection of its own that this module does not hold. Until a
// writer is installed the keys are kept in memory, in order.
using GravacaoChaveNFSe = std::function<void(const QString &handle, const QString &chave)>;
void DefineGravacaoChaveNFSe(GravacaoChaveNFSe gravacao);
void GravaChaveNFSe(const QString &handle, const QString &chave);
QList<QPair<QString, QString>> ChavesNFSeGravadas();
void LimpaChavesNFSeGravadas();

} // namespace edoc
