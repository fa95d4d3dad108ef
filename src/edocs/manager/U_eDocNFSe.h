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
    void Prepara(const QString &handle, const QString &numero, qint64 idNotaFiscal = 0);
    void btnOKClick(ui::TObject *Sender);
    QString handle, numero;
    qint64 idNotaFiscal = 0;
};

namespace edoc {

// Where a typed NFS-e key is written: the middleware's own data
// (VORNA_NFE.MANAGER_NFSE_CHAVE), reached through a connection of its own,
// by the invoice's key; the keys written are also listed in memory, in
// order. An installed writer takes their place.
using GravacaoChaveNFSe = std::function<void(const QString &handle, const QString &chave)>;
void DefineGravacaoChaveNFSe(GravacaoChaveNFSe gravacao);
void GravaChaveNFSe(const QString &handle, const QString &chave, qint64 idNotaFiscal = 0);
// The key the middleware's data holds for the invoice's RPS (empty: none).
QString ChaveNFSeConhecida(qint64 idNotaFiscal);
QList<QPair<QString, QString>> ChavesNFSeGravadas();
void LimpaChavesNFSeGravadas();

} // namespace edoc
