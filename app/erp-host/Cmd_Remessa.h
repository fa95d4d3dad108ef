// The host's payment-sending screen from the window's menu.
#pragma once

namespace host {

struct HostContext;

// Lists the approved batches; "&Enviar" calls the paying bank's export with
// the screen and a confirmation dialog, then lists the batches again.
void AbreEnvioPagamentoEletronico(HostContext &ctx);

} // namespace host
