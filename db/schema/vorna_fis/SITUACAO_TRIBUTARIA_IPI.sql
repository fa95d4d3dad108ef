-- IPI tax situation codes: type 1 taxed; TRIBUTADO_ALIQUOTA_ZERO 1 taxed at rate zero.
CREATE TABLE vorna_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     varchar(3) PRIMARY KEY,
  descricao               varchar(200),
  operacao                varchar(1),
  codigo_tipo_tributacao  numeric(2),
  tributado_aliquota_zero numeric(1) DEFAULT 0
);
