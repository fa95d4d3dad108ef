// TF_ImprimeDocumento: the screen that prints the company's document
// templates (the template designer's subsystem, which this library does not
// hold). The manager prints a template through this interface without
// showing a screen; until that subsystem registers its printer, a stand-in
// keeps each request (template and parameters) and logs nothing else.
#pragma once

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>

class IImprimeDocumento {
public:
    struct TParametro {
        QString nome, valor;
    };
    virtual ~IImprimeDocumento() = default;
    // Prints template `IdDocumento` with its string parameters, as through
    // the screen's preview button.
    virtual void ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *Sender,
                                         qint64 IdDocumento) = 0;
};

// The stand-in: each request kept, in order.
class TImprimeDocumentoStandIn : public IImprimeDocumento {
public:
    struct TPedido {
        qint64 documento = 0;
        QList<TParametro> parametros;
    };
    QList<TPedido> Pedidos;
    void ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *Sender,
                                 qint64 IdDocumento) override;
};

// The printer in use: the registered one, else the stand-in.
IImprimeDocumento &ImprimeDocumento();
TImprimeDocumentoStandIn &ImprimeDocumentoStandIn();
// Registers the template printer (nullptr: the stand-in again); the former.
IImprimeDocumento *RegistraImprimeDocumento(IImprimeDocumento *impressora);
