#!/usr/bin/env python3
"""Fidelity check of ravex.model against the service's published contract: the
operations of each port type in order with their parameters, the members of
every type, the list types, the explicitly registered item names and the types
registered for two classes under one XML name. Exits 1 and lists what differs.

    check_ravex.py [MODEL]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', '..', 'soap', 'freight', 'model'))
import freight_model as fm  # noqa: E402

SOAP = 'SiviraFullWebServiceSoap'
HTTP = ('SiviraFullWebServiceHttpGet', 'SiviraFullWebServiceHttpPost')
# Operation: number of parameters, in the port type's order.
SOAP_OPERATIONS = [
    ('sgrImportarProgramacao', 5), ('sgrAdicionarProgramacao', 5), ('sgrCancelaProgramacao', 8),
    ('sgrEditarProgramacao', 5), ('sgrRetornaReservasCliente', 6), ('Autenticar', 2), ('ImportarViagem', 3),
    ('ImportarVendedor', 3), ('ImportarGerente', 3), ('ImportarSupervisor', 3), ('ImportarPromotor', 3),
    ('ImportarMotorista', 3), ('GravarLog', 4), ('ImportarCliente', 3), ('ImportarTransportadora', 3),
    ('ImportarProduto', 3), ('RetornarViagemDevolucao', 6), ('CancelarViagem', 6), ('ConsultaIndicadores', 7),
    ('ImportarRoteiroViagem', 3), ('RetornarAnomalias', 6), ('RetornarNFsEntregues', 5),
    ('RetornarStatusVeiculo', 3), ('ConsultarPlacaDisponivel', 3), ('ImportarViagemFaturada', 3),
    ('ImportarViagemPlanejada', 3), ('CancelarViagemPlanejada', 5),
]
HTTP_OPERATIONS = ['sgrCancelaProgramacao', 'sgrRetornaReservasCliente', 'Autenticar', 'GravarLog',
                   'RetornarViagemDevolucao', 'CancelarViagem', 'RetornarAnomalias', 'RetornarNFsEntregues',
                   'RetornarStatusVeiculo', 'ConsultarPlacaDisponivel', 'CancelarViagemPlanejada']
MEMBERS = {
    'Viagem': 32, 'Entrega': 21, 'NotaFiscal': 37, 'Item': 15, 'Retorno': 3, 'programacao': 9,
    'DestinatarioProgramacao': 9, 'sgrAdicionarProgramacaoResult': 3, 'sgrEditarProgramacaoResult': 3,
    'ReturnDataset': 1, 'sgrCancelaProgramacaoResult': 2, 'sgrRetornaReservasClienteResult': 1,
    'sgrRetornaReservasCliente': 1, 'Table1': 24, 'Pessoa': 6, 'Motorista': 24, 'Cliente': 10,
    'Transportadora': 20, 'Produto': 7, 'RetornoDevolucao': 10, 'ItemDevolucao': 8, 'Anomalia': 21,
    'ItemAnomalia': 12, 'Indicadores': 8, 'RoteiroViagem': 4, 'CoordenadaRoteiro': 3, 'ViagemPlanejada': 24,
    'EntregaPlanejada': 14, 'NotaEntregue': 10, 'StatusVeiculo': 3,
}
# The trip's members in wire order: the message the system sends.
VIAGEM = ['Identificador', 'EstimativaInicio', 'EstimativaFim', 'IdCliente', 'IdEmbarcador', 'IdUnidade',
          'CNPJUnidade', 'IdCooperativa', 'IdTransportadora', 'CodigoOrigem', 'Origem', 'CodigoDestino', 'Destino',
          'TemperaturaMinima', 'TemperaturaMaxima', 'Produto', 'Observacoes', 'Motorista', 'Placa',
          'FoneMotorista', 'Tipo', 'Peso', 'Valor', 'Cubagem', 'ViagemPrioritaria', 'Entregas',
          'NumeroOrdemCarregamento', 'QtdCaixas', 'PossuiOrdemEspecial', 'InicioCarregamento', 'FimCarregamento',
          'InicioPreFrio']
LISTS = ['ArrayOfEntrega', 'ArrayOfNotaFiscal', 'ArrayOfItem', 'ArrayOfTable1', 'ArrayOfDestinatarioProgramacao',
         'ArrayOfAnomalia', 'ArrayOfItemAnomalia', 'ArrayOfCoordenadaRoteiro', 'ArrayOfEntregaPlanejada',
         'ArrayOfNotaEntregue', 'ArrayOfIndicadores', 'ArrayOfItemDevolucao', 'ArrayOfRetornoDevolucao']
ITEM_NAMES = {('sgrRetornaReservasCliente', 'Table'): 'Table1',
              ('programacao', 'destinatarios'): 'DestinatarioProgramacao',
              ('Anomalia', 'ItensDevolvidos'): 'ItemAnomalia', ('RoteiroViagem', 'Coordenadas'): 'CoordenadaRoteiro',
              ('ViagemPlanejada', 'Entregas'): 'EntregaPlanejada',
              ('RetornoDevolucao', 'ItensDevolvidos'): 'ItemDevolucao'}
TWO_CLASSES = {'Retorno', 'StatusVeiculo', 'sgrCancelaProgramacaoResult', 'sgrRetornaReservasClienteResult',
               'ReturnDataset'}
TWO_LISTS = {'ArrayOfAnomalia', 'ArrayOfNotaEntregue', 'ArrayOfRetornoDevolucao'}


def check(model):
    errors = []

    def expect(what, got, want):
        if got != want:
            errors.append('%s: %s, expected %s' % (what, got, want))

    def ops(port):
        return sorted([o for o in model.operations if o.port == port], key=lambda o: o.number)

    expect('ports', list(model.ports), [SOAP, *HTTP])
    soap_ops = ops(SOAP)
    expect(SOAP, [(o.name, len(o.params)) for o in soap_ops], SOAP_OPERATIONS)
    by_name = {o.name: o for o in soap_ops}
    for port in HTTP:
        got = ops(port)
        expect(port, [o.name for o in got], HTTP_OPERATIONS)
        for o in got:
            first = by_name.get(o.name)
            if first:
                expect('%s.%s parameters' % (port, o.name), [p.name for p in o.params], [p.name for p in first.params])
            expect('%s.%s parameter types' % (port, o.name), {p.type.kind for p in o.params} - {'string'}, set())
    for o in soap_ops + ops(HTTP[0]) + ops(HTTP[1]):
        expect('%s.%s numbers' % (o.port, o.name), o.number, (soap_ops if o.port == SOAP else ops(o.port)).index(o))
    firsts = {r.name: r for r in model.records.values() if getattr(r, 'copy_of', None) is None}
    expect('types', sorted(firsts), sorted(MEMBERS))
    for name, count in MEMBERS.items():
        if name in firsts:
            expect('members of %s' % name, len(firsts[name].members), count)
    if 'Viagem' in firsts:
        expect('members of Viagem in order', [m.name for m in firsts['Viagem'].members], VIAGEM)
    seconds = [r for r in model.records.values() if getattr(r, 'copy_of', None) is not None]
    expect('types of two classes', sorted(r.name for r in seconds), sorted(TWO_CLASSES))
    for r in seconds:
        expect('second class of %s' % r.name, [(m.name, m.type_text, m.occurrence) for m in r.members],
               [(m.name, m.type_text, m.occurrence) for m in r.copy_of.members])
    arrays = list(model.arrays.values())
    firsts_a = {a.name for a in arrays if a.ns == 'ravex'}
    expect('list types', sorted(firsts_a), sorted(LISTS))
    expect('lists of two classes', sorted(a.name for a in arrays if a.ns != 'ravex'), sorted(TWO_LISTS))
    for a in arrays:
        expect('item type of %s' % a.name, 'ArrayOf' + a.item.target.name, a.name)
    got_items = {(r.name, m.name): m.item for r in firsts.values() for m in r.members if m.registered_item}
    expect('registered item names', got_items, ITEM_NAMES)
    for r in model.records.values():
        for m in r.members:
            if m.type.kind == 'array':
                expect('item name of %s.%s' % (r.name, m.name), m.item, m.type.target.item.target.name)
    secrets = {(o.port, o.name, p.name) for o in model.operations for p in o.params if p.secret}
    expect('masked parameters', secrets, {(o.port, o.name, 'Senha') for o in model.operations
                                          if any(p.name == 'Senha' for p in o.params)})
    return errors


def main(argv):
    return fm.run_check(argv, os.path.join(HERE, 'ravex.model'), check, 'ravex.model agrees with the service contract')


if __name__ == '__main__':
    sys.exit(main(sys.argv))
