-- The fleet's equipment (vehicles): plate, owner and wheel type ('00'
-- trailer, '01' truck, '02' light truck, '03' tractor unit, '04' cargo van,
-- '05' passenger van).
CREATE TABLE IF NOT EXISTS vorna_fro.equipamento (
  codigo          numeric(10)  PRIMARY KEY,
  descricao       varchar(100),
  placa           varchar(10),
  tipo_rodado     varchar(2),
  id_proprietario numeric(10)
);
