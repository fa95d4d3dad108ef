-- A carrier's cargo insurance policies; every change is logged.
CREATE TABLE vorna_ven.transportadora_seguro (
  id_transportadora_seguro  numeric(10)  PRIMARY KEY,
  sequencial_transportadora numeric(10)  NOT NULL,
  id_seguradora             numeric(10),
  nome_seguradora           varchar(100),
  numero_apolice            varchar(30),
  data_contrato             date,
  data_validade             date,
  valor_limite_apolice      numeric(15,2),
  valor_limite_fracionado   numeric(15,2),
  data_criacao              timestamp(0),
  usuario_criacao           varchar(30)
);
CREATE TRIGGER transportadora_seguro_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.transportadora_seguro
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_transportadora_seguro', 'id_entidade');
