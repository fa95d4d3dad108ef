// Cargo-insurance endorsement of CT-e: the sender that declares a CT-e (or
// withdraws the declaration of a cancelled one) at the carrier's own-policy
// insurer through its web service, and the insurer's reply as a record.
//
// The insurer answers averbaCTe with a text holding this XML document:
//   <Retorno>
//     <Numero>, <Serie>, <Filial>, <CNPJCli>  the document as the insurer read it
//     <TpAmb>        1 production, 2 the insurer's test environment
//     <Averbado>     when the declaration was taken:
//       <dhAverbacao>  yyyy-mm-ddThh:mm:ss
//       <Protocolo>    the endorsement number
//     <Erros>        when it was refused, one <Erro> per fault:
//       <Erro> <Codigo>, <Descricao>, <ValorEnviado>, <ValorEsperado>, <Limite>
#pragma once

#include <QString>

enum TTipoRetorno {
    trAverbado = 0,
    trErroAverbacao = 1,
    trTeste = 2,
    trNaoUtilizaWebService = 3, // the insurer does not take declarations through its web service
    trNaoPossuiSeguradora = 4,  // the CT-e has no own-policy insurance to declare
};

struct TXMLAverbacao {
    QString XML; // the insurer's reply as it came
    QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
    QString DataAverbacao, HoraAverbacao; // "dd/mm/yyyy", "hh:mm:ss"
    QString ProtocoloAverbacao;
    QString CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro; // of the first fault
    TTipoRetorno tipoRetorno = trErroAverbacao;
};

// The reply document read into the record (an unreadable one is an error
// reply with no code).
TXMLAverbacao LerRetornoAverbacao(const QString &xml);

// Declares CT-e IdCte (its authorised XML), or withdraws it (Cancelamento:
// the cancellation's XML), at the insurer of its own-policy insurance whose
// declaration is not withdrawn yet. The insurer's address is the
// installation's setting ERP_AVERBACAO_URL (ERP_AVERBACAO_CA: further trusted
// authorities; ERP_AVERBACAO_PRAZO: seconds to wait). A failed call raises.
void AverbarCTe(bool Cancelamento, TXMLAverbacao &Retorno, qint64 IdCte);
